/*
 * Works on text as UTF-8 bytes: it splits, trims, replaces and mends text, and converts numbers
 * both ways. The parsers share ParseNumber, which trims first and accepts only a text that is used
 * up whole. Views from SplitViews and Trim point into the caller's text, which must outlive them.
 */
#include "core/text.hpp"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace stillpeak {
namespace {

// The last two take several bytes, so spaces are compared as strings.
constexpr std::string_view kSpaces[] = {" ", "\n", "\r", "\t", "\v", "\f", "\u00a0", "\u3000"};

// Removes at most one of each kind per end, so Trim repeats it until nothing changes.
bool TrimOnce(std::string_view& text) {
  const std::size_t before = text.size();
  for (const std::string_view space : kSpaces) {
    if (text.starts_with(space)) text.remove_prefix(space.size());
    if (text.ends_with(space)) text.remove_suffix(space.size());
  }
  return text.size() < before;
}

bool IsVisibleAscii(char character) {
  return character > ' ' && character <= '~';
}

bool IsContinuation(char byte) {
  return (byte & 0xc0) == 0x80;
}

// The length of the valid UTF-8 sequence that starts a non-empty text, or 0.
std::size_t SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  // 0x80 to 0xc1 are continuation bytes or leads of overlong forms; above 0xf4 a code would pass
  // U+10FFFF.
  if (lead < 0xc2 || lead > 0xf4) return 0;
  const std::size_t length = lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
  if (text.size() < length) return 0;
  // Keeps the lead's payload bits. For e3 80 80 the code goes from 3 to 0xc0 to 0x3000.
  char32_t code = lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(text[i])) return 0;
    code = code << 6 | (text[i] & 0x3f);
  }
  constexpr char32_t kSmallestByLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  // A code too small for its length is overlong: e0 80 80 decodes to 0, below 0x800.
  return code < kSmallestByLength[length] || code > 0x10ffff || surrogate ? 0 : length;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus but no plus. "+-5" keeps its plus and so fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const std::size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string> Split(std::string_view text, char separator) {
  const auto views = SplitViews(text, separator);
  return {views.begin(), views.end()};
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, so a later piece equal to the first still gets its separator.
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  if (text.empty() || (IsVisibleAscii(text.front()) && IsVisibleAscii(text.back()))) return text;
  while (TrimOnce(text)) continue;
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty pattern would match at 0 forever, so it leaves the text unchanged.
  while (!from.empty()) {
    const std::size_t found = text.find(from);
    if (found == std::string_view::npos) break;
    result.append(text, 0, found).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

int Utf16Length(std::string_view text) {
  int units = 0;
  for (const char byte : text) {
    // Counts lead bytes; those from 0xf0 start four-byte sequences, which need a surrogate pair.
    if (!IsContinuation(byte)) units += static_cast<unsigned char>(byte) >= 0xf0 ? 2 : 1;
  }
  return units;
}

std::string ToValidUtf8(std::string text) {
  const std::string_view bytes = text;
  std::string mended;
  std::size_t copied = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    if (const std::size_t length = SequenceLength(bytes.substr(at))) {
      at += length;
      continue;
    }
    // Writes the intact run before the bad byte, then steps over that one byte.
    mended.append(bytes, copied, at - copied).append("\ufffd");
    copied = ++at;
  }
  // Still 0 only when no byte was replaced.
  if (copied == 0) return text;
  return mended.append(bytes, copied);
}

std::optional<int> ParseInt(std::string_view text) {
  return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = ParseNumber<float>(text);
  // from_chars also reads "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string FormatFixed(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Rounded before formatting, which would take exact halves to even: 0.125 with 2 decimals
  // becomes 0.13.
  const double rounded = std::round(value * scale) / scale;
  // -0.001 with 2 decimals rounds to -0, which equals 0 and is replaced.
  return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FormatGeneral(float value) {
  return fmt::format("{:.7G}", value == 0 ? 0.0 : double{value});
}

}  // namespace stillpeak
