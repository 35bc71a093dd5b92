/*
 * Attribute text from layouts is turned into typed properties here, with named colours and styles
 * kept by the theme. ApplyAttribute looks up the setter for a name in one table, and the setter
 * asks a Value to read the text as the type its property needs. Styles are stored as raw
 * attributes and go through that same path each time they are applied. Text that cannot be read
 * throws std::invalid_argument with the offending words, so a mistake does not turn into a
 * default.
 */
#include "engine/theme.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include <fmt/core.h>

namespace stillpeak::engine {
namespace {

// An attribute's text, read as whatever its property needs.
struct Value {
  // Being noreturn, it lets a reader such as OneOf end without returning a value.
  [[noreturn]] void Refuse(std::string_view wanted) const {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, wanted));
  }

  float Number() const {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so "12px" is refused. from_chars also accepts "inf" and
    // "nan", which would spoil later arithmetic, hence the last test.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) Refuse("a number");
    return number;
  }

  int Count() const {
    const float number = Number();
    // The range is tested before the cast, which is undefined for a float too large for int. A
    // fraction is dropped: "2.7" gives 2.
    if (number < 1 || number > 1e6f) Refuse("a count");
    return static_cast<int>(number);
  }

  std::vector<float> Numbers() const {
    // Text without any words gives an empty list, so callers check the count before they use an
    // element.
    std::vector<float> numbers;
    for (const std::string& word : SplitList(text, ' ')) numbers.push_back(Value{word, theme}.Number());
    return numbers;
  }

  template <class T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    // Words must match exactly, including their case.
    for (const auto& [word, choice] : choices) {
      if (word == text) return choice;
    }
    Refuse("one of its choices");
  }

  bool Flag() const { return OneOf<bool>({{"true", true}, {"false", false}}); }

  Align Alignment() const {
    // One set of words serves both directions: "left" and "top" mean the same, and the attribute
    // decides which axis is meant.
    return OneOf<Align>({{"start", Align::Start},
                         {"left", Align::Start},
                         {"top", Align::Start},
                         {"center", Align::Centre},
                         {"between", Align::Between},
                         {"end", Align::End},
                         {"right", Align::End},
                         {"bottom", Align::End}});
  }

  Flow Direction() const {
    return OneOf<Flow>(
        {{"none", Flow::None}, {"row", Flow::Row}, {"column", Flow::Column}, {"grid", Flow::Grid}});
  }

  PictureFit Fit() const {
    using enum PictureFit;
    return OneOf<PictureFit>({{"contain", Contain}, {"cover", Cover}, {"stretch", Stretch}});
  }

  Length Size() const {
    // "120" is a fixed length, "2*" a share of 2 and "*" a share of 1. The bare star is tested
    // first because cutting it off would leave no number to read.
    if (text == "auto") return {Length::Kind::Content};
    if (text == "*") return {Length::Kind::Share, 1};
    if (text.ends_with('*'))
      return {Length::Kind::Share, Value{text.substr(0, text.size() - 1), theme}.Number()};
    return {Length::Kind::Fixed, Number()};
  }

  Vec2 Gap() const {
    const std::vector<float> n = Numbers();
    if (n.size() != 1 && n.size() != 2) Refuse("one or two numbers");
    // A single number is both first and last, so "8" gives 8 and 8, while "8 4" gives 8 and 4.
    return {n.front(), n.back()};
  }

  Padding Pad() const {
    const std::vector<float> n = Numbers();
    if (n.empty() || n.size() > 4) Refuse("one to four numbers");
    // Missing numbers are taken from the opposite side, as in CSS: "4 8" becomes 4, 8, 4, 8 and "1
    // 2 3" becomes 1, 2, 3, 2.
    const float right = n.size() > 1 ? n[1] : n[0];
    return {n[0], right, n.size() > 2 ? n[2] : n[0], n.size() > 3 ? n[3] : right};
  }

  Color Colour() const {
    const std::optional<Color> color = theme.FindColor(text);
    if (!color) Refuse("a colour");
    return *color;
  }

  Gradient Fill() const {
    const std::vector<std::string> words = SplitList(text, ' ');
    if (words.size() != 1 && words.size() != 2) Refuse("one or two colours");
    // One colour serves as both ends of the gradient, which makes the fill plain.
    return {Value{words.front(), theme}.Colour(), Value{words.back(), theme}.Colour()};
  }

  std::string Lines() const {
    std::string lines(text);
    // Layout text writes a line end as a backslash and an n. The search goes on from the replaced
    // place, where the new line end cannot match again.
    for (std::size_t at = 0; (at = lines.find("\\n", at)) != std::string::npos;) lines.replace(at, 2, "\n");
    return lines;
  }

  std::vector<std::string> Paths() const { return SplitList(text, ','); }

  // Neither the text nor the theme is owned, so a Value must not outlive them. Setters use it
  // during the call and store what they read.
  std::string_view text;
  const Theme& theme;
};

using P = Properties;
using Setter = void (*)(Properties&, Value);

// The complete list of attribute names: one without a row here is refused, so a new property needs
// its row before a layout can set it. The keys are views of literals, which last as long as the
// program. The lambdas capture nothing, as they must to become plain function pointers. `across`
// takes the horizontal values and `down` the vertical ones, with `before` for left or top and
// `after` for right or bottom.
const std::unordered_map<std::string_view, Setter> kSetters = {
    {"active", [](P& p, Value v) { p.active = v.Flag(); }},

    {"w", [](P& p, Value v) { p.across.length = v.Size(); }},
    {"h", [](P& p, Value v) { p.down.length = v.Size(); }},
    {"min-w", [](P& p, Value v) { p.across.least = v.Number(); }},
    {"min-h", [](P& p, Value v) { p.down.least = v.Number(); }},
    {"max-w", [](P& p, Value v) { p.across.most = v.Number(); }},
    {"max-h", [](P& p, Value v) { p.down.most = v.Number(); }},
    {"left", [](P& p, Value v) { p.across.before = v.Number(); }},
    {"right", [](P& p, Value v) { p.across.after = v.Number(); }},
    {"top", [](P& p, Value v) { p.down.before = v.Number(); }},
    {"bottom", [](P& p, Value v) { p.down.after = v.Number(); }},
    {"x", [](P& p, Value v) { p.shift.x = v.Number(); }},
    {"y", [](P& p, Value v) { p.shift.y = v.Number(); }},
    {"float", [](P& p, Value v) { p.floating = v.Flag(); }},

    {"flow", [](P& p, Value v) { p.arrangement.flow = v.Direction(); }},
    {"gap", [](P& p, Value v) { p.arrangement.gap = v.Gap(); }},
    {"pad", [](P& p, Value v) { p.arrangement.pad = v.Pad(); }},
    {"columns", [](P& p, Value v) { p.arrangement.columns = v.Count(); }},
    {"items", [](P& p, Value v) { p.arrangement.items = v.Alignment(); }},
    {"justify", [](P& p, Value v) { p.arrangement.justify = v.Alignment(); }},

    {"fill", [](P& p, Value v) { p.coat.fill = v.Fill(); }},
    {"border", [](P& p, Value v) { p.coat.border = v.Colour(); }},
    {"underline", [](P& p, Value v) { p.coat.underline = v.Colour(); }},
    {"color", [](P& p, Value v) { p.coat.text = v.Colour(); }},
    {"selected-fill", [](P& p, Value v) { p.selectedCoat.fill = v.Fill(); }},
    {"selected-border", [](P& p, Value v) { p.selectedCoat.border = v.Colour(); }},
    {"selected-underline", [](P& p, Value v) { p.selectedCoat.underline = v.Colour(); }},
    {"selected-color", [](P& p, Value v) { p.selectedCoat.text = v.Colour(); }},
    {"selected-when", [](P& p, Value v) { p.selectedWhen = v.Paths(); }},
    {"border-width", [](P& p, Value v) { p.borderWidth = v.Number(); }},
    {"radius", [](P& p, Value v) { p.radius = v.Number(); }},
    {"clip", [](P& p, Value v) { p.clip = v.Flag(); }},

    {"picture", [](P& p, Value v) { p.picture = v.text; }},
    {"fit", [](P& p, Value v) { p.fit = v.Fit(); }},
    {"tint", [](P& p, Value v) { p.tint = v.Colour(); }},
    {"amount", [](P& p, Value v) { p.amount = v.Number(); }},

    {"text", [](P& p, Value v) { p.text = v.Lines(); }},
    {"size", [](P& p, Value v) { p.textSize = v.Number(); }},
    {"align", [](P& p, Value v) { p.align = v.Alignment(); }},
    {"valign", [](P& p, Value v) { p.valign = v.Alignment(); }},
    {"line", [](P& p, Value v) { p.lineHeight = v.Number(); }},
    {"wrap", [](P& p, Value v) { p.wrap = v.Flag(); }},
    {"shadow", [](P& p, Value v) { p.shadow = v.Flag(); }},

    {"enabled", [](P& p, Value v) { p.enabled = v.Flag(); }},
    {"passive", [](P& p, Value v) { p.passive = v.Flag(); }},
    {"on", [](P& p, Value v) { p.on = v.Flag(); }},
    {"min", [](P& p, Value v) { p.minimum = v.Number(); }},
    {"max", [](P& p, Value v) { p.maximum = v.Number(); }},
    {"value", [](P& p, Value v) { p.value = v.Number(); }},
    {"placeholder", [](P& p, Value v) { p.placeholder = v.text; }},
    {"password", [](P& p, Value v) { p.password = v.Flag(); }},
    {"limit", [](P& p, Value v) { p.limit = v.Count(); }},
    {"show", [](P& p, Value v) { p.show = v.Paths(); }},
    {"hide", [](P& p, Value v) { p.hide = v.Paths(); }},
    {"flip", [](P& p, Value v) { p.flip = v.Paths(); }},
    {"call", [](P& p, Value v) { p.call = v.text; }},
};

}  // namespace

// Empty pieces are dropped, so "a,, b" gives "a" and "b", and doubled spaces between words do no
// harm.
std::vector<std::string> SplitList(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    std::string_view piece = text.substr(0, text.find(separator));
    // Takes the separator away too. The last piece has none, so the length is capped at what is
    // left.
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
    while (piece.starts_with(' ')) piece.remove_prefix(1);
    if (!piece.empty()) pieces.emplace_back(piece);
  }
  return pieces;
}

void Theme::DefineColor(const std::string& name, std::string_view value) {
  // The value may itself be the name of a colour defined earlier. It is resolved now, so
  // redefining that one later does not change this one.
  colors_[name] = Value{value, *this}.Colour();
}

void Theme::DefineStyle(const std::string& name, Attributes attributes) {
  if (!styles_.emplace(name, std::move(attributes)).second) {
    throw std::invalid_argument(fmt::format("the style \"{}\" is defined twice", name));
  }
  // Applied once to throwaway properties, so a wrong attribute or value is reported where the
  // style is defined and not at its first use. The style has to be stored first, because
  // ApplyStyles finds it by name, and any colours it names must already be defined.
  Properties trial;
  ApplyStyles(trial, name);
}

std::optional<Color> Theme::FindColor(std::string_view text) const {
  const auto named = colors_.find(text);
  // Defined names come first, and only other text is read as a hex colour.
  return named != colors_.end() ? named->second : ParseHexColor(text);
}

void Theme::ApplyStyles(Properties& properties, std::string_view names) const {
  // Styles are applied in the order written, so where two set the same property the later one
  // wins.
  for (const std::string& name : SplitList(names, ' ')) {
    const auto style = styles_.find(name);
    if (style == styles_.end()) throw std::invalid_argument(fmt::format("there is no style \"{}\"", name));
    for (const auto& [attribute, value] : style->second) ApplyAttribute(properties, attribute, value);
  }
}

void Theme::ApplyAttribute(Properties& properties, std::string_view name, std::string_view value) const {
  // The name is checked before the value, so a misspelt attribute is reported even when its value
  // is empty. An empty value leaves the property as it was, except for "text", which can be set to
  // nothing.
  const auto setter = kSetters.find(name);
  if (setter == kSetters.end())
    throw std::invalid_argument(fmt::format("there is no attribute \"{}\"", name));
  // An empty value is a template's parameter that was left out.
  if (!value.empty() || name == "text") setter->second(properties, Value{value, *this});
}

}  // namespace stillpeak::engine
