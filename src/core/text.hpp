#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stillpeak {

// Keeps empty pieces, so there is always at least one. The views point into `text`.
std::vector<std::string_view> SplitViews(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

// Removes leading and trailing white space, the ideographic and the no-break space included.
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

template <class T, class Value>
bool Contains(const std::vector<T>& list, const Value& value) {
  for (const T& entry : list) {
    if (entry == value) return true;
  }
  return false;
}

// The length in UTF-16 units, in which the limits on names and other typed texts are counted.
int Utf16Length(std::string_view text);
// Replaces every byte that belongs to no valid UTF-8 sequence with U+FFFD.
std::string ToValidUtf8(std::string text);

// The whole text must be one number in range, with an optional sign; white space around it is allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// A fixed number of decimals. Halves round away from zero, and zero never has a sign.
std::string FormatFixed(double value, int decimals);
// At most 7 significant digits without trailing zeros: 150, 0.05, 1E+07.
std::string FormatGeneral(float value);

}  // namespace stillpeak
