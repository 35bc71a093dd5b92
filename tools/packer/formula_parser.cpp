/*
 * Parses the text of a formula into an Expression tree. Each parsing method consumes its part from
 * the front of rest_, which is kept trimmed, so the next character is always the next symbol.
 * Names are resolved on the way: parameters become positions, built-in functions become kinds, and
 * other names become pointers to definitions that Formulas already holds. The first fault throws a
 * SourceError, and no partial tree is returned.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include <fmt/core.h>

#include "packer/formulas.hpp"
#include "packer/source_file.hpp"

namespace stillpeak::packer {
namespace {

using Kind = Expression::Kind;

// A function that Expression evaluates by itself, with the range of argument counts it accepts.
struct Builtin {
  std::string_view name;
  Kind kind;
  std::size_t fewest;
  std::size_t most;
};

constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();
constexpr Builtin kBuiltins[] = {
    {"min", Kind::kMin, 2, 2},     {"max", Kind::kMax, 2, 2},   {"floor", Kind::kFloor, 1, 1},
    {"round", Kind::kRound, 1, 1}, {"nice", Kind::kNice, 1, 1}, {"oneOf", Kind::kOneOf, 2, kAnyNumber},
};

Expression Combine(Kind kind, Expression left, Expression right) {
  Expression result{.kind = kind};
  result.operands.push_back(std::move(left));
  result.operands.push_back(std::move(right));
  return result;
}

// Recursive descent, from the loosest binding to the tightest: + -, * / %, sign, ^.
class Parser {
 public:
  Parser(std::string_view text, const std::vector<std::string>& parameters, const Formulas& formulas)
      : rest_(Trimmed(text)), parameters_(parameters), formulas_(formulas) {}

  // Sum stops at the first character it can't use, so text left over, as in "2 3", has to be
  // refused here or it would be silently ignored.
  Expression Whole() {
    Expression result = Sum();
    if (!rest_.empty()) {
      Fail("an operator");
    }
    return result;
  }

 private:
  Expression Sum() {
    Expression result = Product();
    // The result so far becomes the left operand, which groups from the left: 10 - 3 - 2 is (10 -
    // 3) - 2, or 5.
    while (const char sign = TakeAnyOf("+-")) {
      result = Combine(sign == '+' ? Kind::kAdd : Kind::kSubtract, std::move(result), Product());
    }
    return result;
  }

  Expression Product() {
    Expression result = Factor();
    while (const char sign = TakeAnyOf("*/%")) {
      const Kind kind = sign == '*' ? Kind::kMultiply : sign == '/' ? Kind::kDivide : Kind::kRemainder;
      result = Combine(kind, std::move(result), Factor());
    }
    return result;
  }

  Expression Factor() {
    if (TakeAnyOf("-")) {
      // A default Expression is the number 0, so a negative is 0 minus the factor. The sign covers
      // the whole power: -2^2 is -4.
      return Combine(Kind::kSubtract, Expression{}, Factor());
    }
    Expression base = Atom();
    // Taking a Factor as the exponent groups powers from the right and permits a sign: 2^3^2 is
    // 2^9, or 512, and 2^-1 is 0.5.
    return TakeAnyOf("^") ? Combine(Kind::kPower, std::move(base), Factor()) : base;
  }

  Expression Atom() {
    if (TakeAnyOf("(")) {
      Expression inner = Sum();
      Expect(")");
      return inner;
    }
    if (rest_.empty() || !std::isalpha(static_cast<unsigned char>(rest_.front()))) {
      return Number();
    }
    const std::string name = Name();
    // Parameters are tried first, so one hides a function or formula of the same name.
    if (const auto found = std::ranges::find(parameters_, name); found != parameters_.end()) {
      return {.kind = Kind::kArgument, .argument = static_cast<std::size_t>(found - parameters_.begin())};
    }
    return name == "curve" ? Curve() : Call(name);
  }

  // A name without parentheses is a call with no arguments, which is how a formula without
  // parameters is used. Once a parenthesis is open, at least one argument must follow.
  Expression Call(const std::string& name) {
    Expression call{.kind = Kind::kCall};
    if (TakeAnyOf("(")) {
      do {
        call.operands.push_back(Sum());
      } while (TakeAnyOf(","));
      Expect(")");
    }
    const std::size_t count = call.operands.size();
    bool countFits = false;
    if (const Builtin* builtin = std::ranges::find(kBuiltins, name, &Builtin::name);
        builtin != std::end(kBuiltins)) {
      call.kind = builtin->kind;
      countFits = count >= builtin->fewest && count <= builtin->most;
    } else {
      const Formulas::Definition& definition = formulas_.Formula(name);
      // The pointer stays good while Formulas lives, since a std::map does not move its elements
      // when others are added.
      call.callee = &definition.body;
      countFits = count == definition.parameterCount;
    }
    if (!countFits) {
      throw SourceError(fmt::format("\"{}\" does not take {} arguments", name, count));
    }
    return call;
  }

  // Reads "curve(x, 10: a, 20: b)" into one flat operand list: the input first, then a position
  // and a value for each point. Expression.cpp's Curve relies on this layout.
  Expression Curve() {
    Expression curve{.kind = Kind::kCurve};
    Expect("(");
    curve.operands.push_back(Sum());
    Expect(",");
    double previous = -std::numeric_limits<double>::infinity();
    do {
      // A position must be a literal, since the evaluation reads its `number` directly. A value
      // can be any expression.
      const Expression x = Number();
      // Equal positions are refused as well, because the evaluation divides by the distance
      // between neighbours.
      if (x.number <= previous) {
        throw SourceError(fmt::format("the curve's point {} is out of order", x.number));
      }
      previous = x.number;
      Expect(":");
      curve.operands.push_back(x);
      curve.operands.push_back(Sum());
    } while (TakeAnyOf(","));
    Expect(")");
    return curve;
  }

  Expression Number() {
    Expression result;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), result.number);
    // A number too large for a double ends here too, not just text that isn't a number.
    if (error != std::errc{}) {
      Fail("a number");
    }
    Skip(static_cast<std::size_t>(end - rest_.data()));
    return result;
  }

  // Atom has already seen a letter at the front, so the name is not empty; digits may follow it.
  std::string Name() {
    const std::string name(rest_.begin(),
                           std::ranges::find_if_not(rest_, [](unsigned char c) { return std::isalnum(c); }));
    Skip(name.size());
    return name;
  }

  // The next character if it is one of `choices`, else 0.
  char TakeAnyOf(std::string_view choices) {
    if (rest_.empty() || choices.find(rest_.front()) == std::string_view::npos) {
      return 0;
    }
    const char taken = rest_.front();
    Skip(1);
    return taken;
  }

  // `symbol` must be a single character, because TakeAnyOf would accept any one of several.
  void Expect(std::string_view symbol) {
    if (!TakeAnyOf(symbol)) {
      Fail(fmt::format("'{}'", symbol));
    }
  }

  // Trimming after each step is what lets the other methods ignore blanks.
  void Skip(std::size_t count) { rest_ = Trimmed(rest_.substr(count)); }

  [[noreturn]] void Fail(std::string_view expected) const {
    throw SourceError(fmt::format("expected {} at \"{}\"", expected, rest_));
  }

  std::string_view rest_;
  const std::vector<std::string>& parameters_;
  const Formulas& formulas_;
};

}  // namespace

Expression Formulas::Parse(std::string_view text, const std::vector<std::string>& parameters) const {
  return Parser(text, parameters, *this).Whole();
}

}  // namespace stillpeak::packer
