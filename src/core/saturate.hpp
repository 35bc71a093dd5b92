#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// Conversions and arithmetic that stop at the ends of the type's range where the built-in ones overflow.

namespace stillpeak {

// Truncates toward zero; NaN gives 0.
template <std::signed_integral Integer, class Number>
constexpr Integer SaturatingCast(Number value) {
  static_assert(std::is_floating_point_v<Number> || std::is_integral_v<Number>);
  constexpr Integer kMin = std::numeric_limits<Integer>::min();
  constexpr Integer kMax = std::numeric_limits<Integer>::max();
  if constexpr (std::is_floating_point_v<Number>) {
    if (value != value) return 0;
    if (value <= static_cast<Number>(kMin)) return kMin;
    if (value >= -static_cast<Number>(kMin)) return kMax;
    return static_cast<Integer>(value);
  } else {
    Integer result = 0;
    if (__builtin_add_overflow(value, 0, &result)) return value > 0 ? kMax : kMin;
    return result;
  }
}

template <class Number>
constexpr int ToInt(Number value) {
  return SaturatingCast<int>(value);
}

template <class Number>
constexpr std::int64_t ToInt64(Number value) {
  return SaturatingCast<std::int64_t>(value);
}

// The results have the wider of the two operand types.
template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> SaturatingAdd(A a, B b) {
  using Limits = std::numeric_limits<std::common_type_t<A, B>>;
  std::common_type_t<A, B> sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? Limits::max() : Limits::min();
  return sum;
}

template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> SaturatingSub(A a, B b) {
  using Limits = std::numeric_limits<std::common_type_t<A, B>>;
  std::common_type_t<A, B> difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? Limits::max() : Limits::min();
  return difference;
}

template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> SaturatingMul(A a, B b) {
  using Limits = std::numeric_limits<std::common_type_t<A, B>>;
  std::common_type_t<A, B> product = 0;
  if (__builtin_mul_overflow(a, b, &product)) return (a < 0) == (b < 0) ? Limits::max() : Limits::min();
  return product;
}

// total += amount, for counters and balances that come from a save.
template <std::signed_integral Total>
constexpr void AddTo(Total& total, std::int64_t amount) {
  total = SaturatingCast<Total>(SaturatingAdd(total, amount));
}

}  // namespace stillpeak
