#pragma once

#include <cstddef>
#include <vector>

namespace stillpeak::packer {

// A parsed formula, with every name already resolved.
struct Expression {
  enum class Kind {
    kNumber,
    kArgument,
    kCall,
    kAdd,
    kSubtract,
    kMultiply,
    kDivide,
    kRemainder,
    kPower,
    kMin,
    kMax,
    kFloor,
    kRound,
    kNice,
    kOneOf,
    kCurve,
  };
  static constexpr std::size_t kMaxArguments = 4;

  Kind kind = Kind::kNumber;
  double number = 0;                   // kNumber
  std::size_t argument = 0;            // kArgument
  const Expression* callee = nullptr;  // kCall
  std::vector<Expression> operands{};

  // `arguments` holds one value for each parameter of the formula.
  double Evaluate(const double* arguments) const;
};

}  // namespace stillpeak::packer
