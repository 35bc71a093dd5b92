/*
 * Turns markup into a flat list of characters, each with its own size and colour. The parser eats
 * the text from the front: a recognised tag pushes to or pops from one of two stacks, and the rest
 * is appended with the styles then on top. Neither stack runs empty, because the starting size and
 * the default colour at the bottom are not popped.
 */
#include "engine/rich_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/theme.hpp"
#include "engine/utf8.hpp"

namespace stillpeak::engine {
namespace {

constexpr float kSmallestSize = 14;
constexpr float kLargestSize = 64;
constexpr std::size_t kLongestTag = 40;
constexpr int kTabWidth = 4;

// What follows "name=" in a tag, without quotes.
std::optional<std::string_view> Argument(std::string_view tag, std::string_view opening) {
  if (!tag.starts_with(opening)) return std::nullopt;
  tag.remove_prefix(opening.size());
  while (tag.starts_with('"') || tag.starts_with(' ')) tag.remove_prefix(1);
  while (tag.ends_with('"') || tag.ends_with(' ')) tag.remove_suffix(1);
  return tag;
}

// Colours and sizes nest apart from each other, which makes misnesting harmless.
class Parser {
 public:
  Parser(float size, const Theme& theme) : theme_(theme), sizes_{size} {}

  std::vector<StyledCharacter> Parse(std::string_view markup) && {
    while (!markup.empty()) {
      if (markup.front() == '<' && TakeTag(markup)) continue;
      // Dropping the first half of the pair leaves a single line end; a carriage return on its own
      // is turned into one by Append.
      if (markup.starts_with("\r\n")) markup.remove_prefix(1);
      Append(TakeCharacter(markup));
    }
    return std::move(characters_);
  }

 private:
  void Append(char32_t code) {
    if (code == '\t') {
      for (int i = 0; i < kTabWidth; ++i) Append(' ');
    } else if (code == '\r') {
      Append('\n');
    } else if (code == '\n' || (code >= ' ' && code != 0x7F)) {
      characters_.push_back({code, sizes_.back(), colors_.back()});
    }
  }

  bool TakeTag(std::string_view& markup) {
    // The closing bracket must be among the first 40 characters, counting the opening one. A
    // second opening bracket ends the search too, so a stray one stays text and does not swallow a
    // real tag after it.
    const std::size_t end = markup.substr(0, kLongestTag).find_first_of("<>", 1);
    if (end == std::string_view::npos || markup[end] != '>' || !Apply(markup.substr(1, end - 1)))
      return false;
    markup.remove_prefix(end + 1);
    return true;
  }

  bool Apply(std::string_view tag) {
    if (tag == "/color") {
      // A surplus closing tag still counts as a tag and vanishes from the text, but the bottom
      // entry stays.
      if (colors_.size() > 1) colors_.pop_back();
    } else if (tag == "/size") {
      if (sizes_.size() > 1) sizes_.pop_back();
    } else if (const auto color = Argument(tag, "color=")) {
      colors_.push_back(ColorOf(*color));
    } else if (const auto size = Argument(tag, "size=")) {
      sizes_.push_back(SizeOf(*size));
    } else {
      return false;
    }
    return true;
  }

  Color ColorOf(std::string_view text) const {
    const std::optional<Color> color = theme_.FindColor(text);
    // Repeating the current colour gives the closing tag an entry of its own to remove, so an
    // unknown name does not end the outer colour early.
    if (!color) return colors_.back();
    return text.starts_with('#') ? Readable(*color, theme_.FindColor("panel").value_or(Color{})) : *color;
  }

  float SizeOf(std::string_view text) const {
    float size = 0;
    // Trailing text is ignored, so "20px" gives 20, while 5 becomes 14 and 100 becomes 64. NaN is
    // refused because clamp would let it through.
    if (std::from_chars(text.begin(), text.end(), size).ec != std::errc() || std::isnan(size))
      return sizes_.back();
    return std::clamp(size, kSmallestSize, kLargestSize);
  }

  const Theme& theme_;
  std::vector<Color> colors_{Color{}};
  std::vector<float> sizes_;
  std::vector<StyledCharacter> characters_;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view markup, float size, const Theme& theme) {
  return Parser(size, theme).Parse(markup);
}

}  // namespace stillpeak::engine
