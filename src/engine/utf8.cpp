/*
 * Converts between UTF-8 bytes and code points: DecodeUtf8 repeats TakeCharacter, which drops at
 * least one byte per call and so reaches the end even on faulty input, and EncodeUtf8 picks the
 * shortest sequence for each code.
 */
#include "engine/utf8.hpp"

#include <bit>

namespace stillpeak::engine {
namespace {

// The least character that needs a sequence of each length.
constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) {
  return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The leading ones of the lead byte give the length: 0xE2 has three, so two more bytes must
  // follow. A failure here or below has consumed the lead alone, and decoding resumes at the next
  // byte.
  const std::size_t length = std::countl_one(lead);
  if (length < 2 || length > 4 || text.size() < length - 1) return kReplacementCharacter;
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 0; i + 1 < length; ++i) {
    if ((text[i] & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (text[i] & 0x3F);
  }
  if (code < kLeastOfLength[length] || !IsCharacter(code)) return kReplacementCharacter;
  text.remove_prefix(length - 1);
  return code;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) {
    int length = 4;
    while (length > 1 && code < kLeastOfLength[length]) --length;
    // For three bytes 0xFF00 >> 3 is 0x1FE0, and the cast keeps its low byte, the marker 0xE0.
    const unsigned marker = length == 1 ? 0 : 0xFF00 >> length;
    bytes += static_cast<char>(marker | code >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest)
      bytes += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
  }
  return bytes;
}

}  // namespace stillpeak::engine
