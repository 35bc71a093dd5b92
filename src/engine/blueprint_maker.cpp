/*
 * Builds a blueprint in layers, each overriding the one before: the tag's defaults, the theme's
 * style for the tag, the styles named in the attributes, and last the attributes themselves.
 * Styled makes the shared layers once and keeps them; Make copies the result and applies the rest.
 * Children go in at the end, because a scroll view wraps them in two more levels.
 */
#include "engine/blueprint_maker.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/pictures.hpp"

namespace stillpeak::engine {
namespace {

struct Tag {
  std::string_view name;
  ElementKind kind = ElementKind::Plain;
  Flow flow = Flow::None;
};

constexpr Tag kTags[] = {
    {"node"},
    {"text"},
    {"image"},
    {"row", ElementKind::Plain, Flow::Row},
    {"column", ElementKind::Plain, Flow::Column},
    {"grid", ElementKind::Plain, Flow::Grid},
    {"bar", ElementKind::Bar},
    {"button", ElementKind::Button},
    {"toggle", ElementKind::Toggle},
    {"slider", ElementKind::Slider},
    {"input", ElementKind::Input},
    {"scroll", ElementKind::Scroll, Flow::Column},
};

// Moves a scroll view's children, and its way of placing them, into Viewport/Content.
void AddViewport(Blueprint& scroll) {
  // Element::Content() relies on exactly this nesting: the scroll view's first child is the
  // clipping viewport, and that one's first child holds the real children. The exchange leaves the
  // scroll view itself with a default arrangement.
  Blueprint content;
  content.properties.arrangement = std::exchange(scroll.properties.arrangement, {});
  content.children = std::move(scroll.children);

  Blueprint viewport;
  viewport.properties.clip = true;
  if (!scroll.name.empty()) {
    viewport.name = "Viewport";
    content.name = "Content";
  }
  viewport.children = {std::make_shared<Blueprint>(std::move(content))};
  scroll.children = {std::make_shared<Blueprint>(std::move(viewport))};
}

}  // namespace

Blueprint BlueprintMaker::Make(std::string_view tag, const Attributes& attributes, Children children) {
  std::string styles;
  for (const auto& [name, value] : attributes) {
    // The leading space also parts the tag from the styles in the cache key: "row" with styles "a"
    // and "b" gives "row a b".
    if (name == "style") styles += ' ' + value;
  }
  // This is a copy, so the attributes applied next do not leak into the cached blueprint.
  Blueprint blueprint = Styled(tag, styles);
  for (const auto& [name, value] : attributes) Apply(blueprint, name, value);

  // Checked once everything is applied, so a picture from a style is covered too, and one that a
  // later attribute replaced need not exist.
  const std::string& picture = blueprint.properties.picture;
  if (!picture.empty() && !pictures_.Has(picture)) {
    throw std::invalid_argument(fmt::format("there is no picture \"{}\"", picture));
  }
  blueprint.children = std::move(children);
  if (blueprint.kind == ElementKind::Scroll) AddViewport(blueprint);
  return blueprint;
}

// The reference stays valid as the cache grows, since std::map does not move its entries. An
// unknown tag throws before anything is stored.
const Blueprint& BlueprintMaker::Styled(std::string_view tag, const std::string& styles) {
  const std::string key = std::string(tag) + styles;
  if (const auto known = styled_.find(key); known != styled_.end()) return known->second;

  const Tag* found = std::ranges::find(kTags, tag, &Tag::name);
  if (found == std::end(kTags)) throw std::invalid_argument(fmt::format("there is no element <{}>", tag));
  Blueprint blueprint{.kind = found->kind};
  blueprint.properties.arrangement.flow = found->flow;
  if (tag == "text" || tag == "input") blueprint.properties.text = "";
  if (theme_.HasStyle(tag)) theme_.ApplyStyles(blueprint.properties, tag);
  theme_.ApplyStyles(blueprint.properties, styles);
  return styled_[key] = std::move(blueprint);
}

void BlueprintMaker::Apply(Blueprint& blueprint, const std::string& name, const std::string& value) const {
  constexpr std::string_view kData = "data-";
  if (name == "name") {
    blueprint.name = value;
  } else if (name == "script") {
    for (const std::string& script : SplitList(value, ' ')) {
      const ScriptFactory factory = FindScriptFactory(script);
      if (!factory) throw std::invalid_argument(fmt::format("there is no script \"{}\"", script));
      blueprint.scripts.push_back(factory);
    }
  } else if (name.starts_with(kData)) {
    blueprint.data[name.substr(kData.size())] = value;
  } else if (name != "style") {
    // A style is passed over here because Make has already worked it in.
    theme_.ApplyAttribute(blueprint.properties, name, value);
  }
}

}  // namespace stillpeak::engine
