#pragma once

#include <string_view>
#include <vector>

#include "engine/color.hpp"

namespace stillpeak::engine {

class Theme;

struct StyledCharacter {
  char32_t code = 0;
  float size = 0;
  Color color;  // transparent where no tag colours it
};

// Reads <color> and <size> tags. Tags may be unclosed, surplus or misnested; whatever is no such tag is
// text. Line ends become '\n', a tab becomes blanks, and other control characters go.
std::vector<StyledCharacter> ParseRichText(std::string_view markup, float size, const Theme& theme);

}  // namespace stillpeak::engine
