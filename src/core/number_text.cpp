/*
 * Shortens a number by the largest unit whose threshold it exceeds; the three entry points differ
 * only in decimals and in where 万 begins.
 */
#include "core/number_text.hpp"

#include "core/text.hpp"

namespace stillpeak {
namespace {

struct Unit {
  const char* name;
  float threshold;
  double inverseScale;
};

std::string InUnits(float num, int decimals, float wanThreshold) {
  if (num < 0) return "-" + InUnits(-num, decimals, wanThreshold);
  const Unit units[] = {{"秭", 1e24f, 1e-24}, {"垓", 1e20f, 1e-20}, {"京", 1e16f, 1e-16},
                        {"兆", 1e12f, 1e-12}, {"亿", 1e8f, 1e-8},   {"万", wanThreshold, 1e-4}};
  for (const Unit& unit : units) {
    // The comparison is strict and runs from the largest unit down: 10000 stays plain in
    // ConvertNum0, while 26000 in ConvertEventNum becomes 2.60万.
    if (num > unit.threshold) return FormatFixed(num * unit.inverseScale, decimals) + unit.name;
  }
  return FormatFixed(num, 0);
}

}  // namespace

std::string ConvertNum2(float num) {
  return InUnits(num, 2, 1e6f);
}

std::string ConvertNum0(float num) {
  return InUnits(num, 0, 1e4f);
}

std::string ConvertEventNum(float num) {
  return InUnits(num, 2, 1e4f);
}

}  // namespace stillpeak
