#pragma once

#include <string>

// Large numbers in the units 万, 亿, 兆, 京, 垓 and 秭.

namespace stillpeak {

// Two decimals, 万 above one million: 999999, 250.00万, 1.23亿.
std::string ConvertNum2(float num);
// No decimals, 万 above ten thousand: 10000, 3万, 1亿.
std::string ConvertNum0(float num);
// Two decimals, 万 above ten thousand, as the event boards show their numbers: 2.60万.
std::string ConvertEventNum(float num);

}  // namespace stillpeak
