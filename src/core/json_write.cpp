/*
 * Appends values as compact JSON to one shared string. WriteObject walks a record's field table,
 * and each field's writer calls back into the Write overloads, so nested records and lists extend
 * the same text. Output also carries the hash setting, which only the string overload reads.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/json_codec.hpp"

namespace stillpeak::json {
namespace {

template <class Number>
void WriteNumber(Output& out, Number value) {
  // The shortest form of a double takes at most 24 characters, so to_chars has room for each type
  // used here.
  char digits[32];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.text.append(digits, end - digits);
}

template <class Real>
Real Finite(Real value) {
  constexpr Real kLargest = std::numeric_limits<Real>::max();
  return std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);
}

void WriteEscape(std::string& text, char character) {
  constexpr std::string_view kHex = "0123456789abcdef";
  switch (character) {
    case '"': text += "\\\""; break;
    case '\\': text += "\\\\"; break;
    case '\n': text += "\\n"; break;
    default: text += {'\\', 'u', '0', '0', kHex[character / 16], kHex[character % 16]};
  }
}

}  // namespace

void Write(Output& out, bool value) {
  out.text += value ? "true" : "false";
}

void Write(Output& out, int value) {
  WriteNumber(out, value);
}

void Write(Output& out, std::int64_t value) {
  WriteNumber(out, value);
}

void Write(Output& out, float value) {
  // Most floats of a save are small whole numbers, which read the same and are far quicker as integers.
  constexpr float kSmall = 100'000;
  // The range test must come first, since casting a float beyond int's range is undefined. NaN
  // fails it and goes on to Finite.
  if (std::abs(value) < kSmall && value == static_cast<float>(static_cast<int>(value))) {
    return WriteNumber(out, static_cast<int>(value));
  }
  WriteNumber(out, Finite(value));
}

void Write(Output& out, double value) {
  // The parser reads integers exactly but may miss a long mantissa by one bit.
  constexpr double kInt64Range = 9.2e18;
  // Int64 ends near 9.22e18, so the cast below this bound cannot overflow.
  if (std::abs(value) < kInt64Range && value == std::trunc(value)) {
    return WriteNumber(out, static_cast<std::int64_t>(value));
  }
  WriteNumber(out, Finite(value));
}

void Write(Output& out, const std::string& value) {
  const bool escapeHash = out.hashSign == HashSign::Escaped;
  out.text += '"';
  std::size_t written = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // As a signed char, a UTF-8 byte from 128 up would be negative and be taken for a control
    // character.
    const auto byte = static_cast<unsigned char>(value[i]);
    if (byte >= ' ' && byte != '"' && byte != '\\' && !(byte == '#' && escapeHash)) continue;
    // Copies the run of plain characters since the last escape in one go.
    out.text.append(value, written, i - written);
    WriteEscape(out.text, value[i]);
    written = i + 1;
  }
  out.text.append(value, written);
  out.text += '"';
}

void WriteObject(Output& out, Fields fields, const void* record) {
  out.text += '{';
  for (const Field& field : fields) {
    if (&field != fields.data()) out.text += ',';
    out.text += '"';
    out.text += field.name;
    out.text += '"';
    out.text += ':';
    field.write(out, record);
  }
  out.text += '}';
}

}  // namespace stillpeak::json
