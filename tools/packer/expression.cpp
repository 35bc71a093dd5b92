/*
 * Evaluates parsed formulas by walking their tree. A node passes its own arguments on to its
 * operands, except that a call first evaluates its operands into a new array and then runs the
 * callee's body on that. Operand counts are not checked here, because the parser has settled them.
 * Dividing by zero gives an infinity or NaN, which Cell::Render refuses.
 */
#include "packer/expression.hpp"

#include <algorithm>
#include <cmath>

namespace stillpeak::packer {
namespace {

// A whole number of at most three significant digits.
double Nice(double value) {
  // 12345 raises the step to 100, and 123.45 steps round to 123, giving 12300. Without the finite
  // test an infinity would keep the loop running forever.
  double step = 1;
  while (std::isfinite(value) && std::abs(value) >= 1000 * step) {
    step *= 10;
  }
  return std::round(value / step) * step;
}

// Straight lines through the points (x, y) that follow the first operand; level beyond both ends.
double Curve(const std::vector<Expression>& operands, const double* arguments) {
  const double x = operands.front().Evaluate(arguments);
  // The operands are x, x1, y1, x2, y2 and so on. `left` and `last` point at the x of a point,
  // with its y right behind.
  const Expression* left = &operands[1];
  const Expression* last = &operands.back() - 1;
  while (left != last && x >= left[2].number) {
    left += 2;
  }
  const double y = left[1].Evaluate(arguments);
  if (left == last || x <= left[0].number) {
    return y;
  }
  // With the points 10:100 and 20:200, an x of 15 gives a share of 0.5 and the result 150. The
  // parser demands rising x values, so the divisor is not zero.
  const double share = (x - left[0].number) / (left[2].number - left[0].number);
  return y + share * (left[3].Evaluate(arguments) - y);
}

double OneOf(const std::vector<Expression>& operands, const double* arguments) {
  const double value = operands.front().Evaluate(arguments);
  const auto matches = [&](const Expression& choice) { return choice.Evaluate(arguments) == value; };
  return std::any_of(operands.begin() + 1, operands.end(), matches) ? 1 : 0;
}

}  // namespace

double Expression::Evaluate(const double* arguments) const {
  const Expression* operand = operands.data();
  const auto value = [&](std::size_t index) { return operand[index].Evaluate(arguments); };
  switch (kind) {
    case Kind::kNumber: return number;
    case Kind::kArgument: return arguments[argument];
    case Kind::kAdd: return value(0) + value(1);
    case Kind::kSubtract: return value(0) - value(1);
    case Kind::kMultiply: return value(0) * value(1);
    case Kind::kDivide: return value(0) / value(1);
    case Kind::kRemainder: return std::fmod(value(0), value(1));
    case Kind::kPower: return std::pow(value(0), value(1));
    case Kind::kMin: return std::min(value(0), value(1));
    case Kind::kMax: return std::max(value(0), value(1));
    case Kind::kFloor: return std::floor(value(0));
    case Kind::kRound: return std::round(value(0));
    case Kind::kNice: return Nice(value(0));
    case Kind::kOneOf: return OneOf(operands, arguments);
    case Kind::kCurve: return Curve(operands, arguments);
    case Kind::kCall: break;
  }
  // The array is large enough because Formulas::Define limits the parameters to kMaxArguments and
  // the parser matches each call's count to them.
  double passed[kMaxArguments] = {};
  for (std::size_t i = 0; i < operands.size(); ++i) {
    passed[i] = value(i);
  }
  return callee->Evaluate(passed);
}

}  // namespace stillpeak::packer
