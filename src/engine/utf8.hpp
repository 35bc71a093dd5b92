#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace stillpeak::engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Takes the first character off a text that is not empty. A faulty byte gives the replacement character.
char32_t TakeCharacter(std::string_view& text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace stillpeak::engine
