/*
 * Builds one self-contained SVG text for a manifest entry by walking its drawing's XML and writing
 * each element out with the placeholders replaced. Values flow inwards: a nested "draw" element
 * copies those in force around it, puts its own on top and carries on with another drawing.
 * Gradients gather in a separate text while the body is written, so the document can be put
 * together only after the body is complete. Faults are thrown from the place where they were met,
 * and end the composition.
 */
#include "engine/picture_composer.hpp"

#include <algorithm>
#include <cstdlib>
#include <set>

#include <fmt/core.h>

namespace stillpeak::engine {
namespace {

// Stops a drawing that nests itself. The outermost drawing has depth 0, so twelve levels may lie
// below it.
constexpr int kDeepestNesting = 12;
// An attribute data-angle="0" on a drawing's root gives {angle} the default 0.
constexpr std::string_view kDefaultPrefix = "data-";

// Attributes that speak to the composer and stay out of the SVG.
bool IsDirection(std::string_view name) {
  return name == "from-tier" || name == "repeat" || name == "step";
}

// The element being written, for error messages, and the values in force there.
struct Place {
  const PictureFile& file;
  pugi::xml_node node;
  // Held by reference, like the file, so a Place must not outlive the map it was made from.
  const PictureValues& values;
  int depth = 0;

  Place At(pugi::xml_node other) const { return {file, other, values, depth}; }
  [[noreturn]] void Fail(std::string_view cause) const { file.Fail(node, cause); }
};

// Serves a single picture, since the gradients and their ids pile up in it.
class Composer {
 public:
  explicit Composer(const PictureManifest& manifest) : manifest_(manifest) {}

  std::string Compose(const PictureEntry& entry) {
    PictureValues values;
    const Place place{*entry.file, entry.node, values};
    // The outermost family comes first, so that values nearer to the picture replace it.
    for (const auto& level : entry.Values()) Assign(values, level, place);

    const auto& drawing = Load(values["drawing"], place);
    const auto box = SplitPictureList(drawing.Root().attribute("viewBox").value(), ' ');
    if (box.size() != 4) drawing.Fail(drawing.Root(), "a drawing needs a viewBox");
    std::string body;
    WriteDrawing(drawing, values, 0, body);
    // The group moves the drawing's corner to 0 0: the viewBox "-50 -20 100 40" gives a size of
    // 100 by 40 and translate(50 20). The items are views without an end mark, but atoi stops at
    // the space behind each of these two.
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}"><defs>{2}</defs>)svg"
        R"svg(<g transform="translate({3} {4})" stroke-linecap="round" stroke-linejoin="round">{5}</g></svg>)svg",
        box[2], box[3], gradients_, -std::atoi(box[0].data()), -std::atoi(box[1].data()), body);
  }

 private:
  const PictureFile& Load(const std::string& name, const Place& place) {
    if (const auto loaded = drawings_.find(name); loaded != drawings_.end()) return loaded->second;
    const auto path = manifest_.folder / (name + ".svg");
    if (!std::filesystem::exists(path)) place.Fail(fmt::format("no drawing \"{}\"", name));
    // References to map elements stay valid as more drawings are added, which matters because an
    // outer drawing is still being walked while its nested ones load.
    return drawings_.try_emplace(name, path).first->second;
  }

  // A palette goes in first, so that values given beside it win.
  void Assign(PictureValues& values, const PictureValues& given, const Place& place) const {
    if (const auto name = given.find("palette"); name != given.end()) {
      const auto palette = manifest_.palettes.find(name->second);
      if (palette == manifest_.palettes.end()) place.Fail(fmt::format("no palette \"{}\"", name->second));
      // The palette's own "name" attribute is copied too, as a value called "name".
      for (const auto attribute : palette->second.attributes()) values[attribute.name()] = attribute.value();
    }
    for (const auto& [name, value] : given) values[name] = value;
  }

  // The values are a copy, so the defaults added here don't leak to the caller. emplace leaves
  // existing keys alone, so a default counts only where nothing was given.
  void WriteDrawing(const PictureFile& drawing, PictureValues values, int depth, std::string& out) {
    for (const auto attribute : drawing.Root().attributes()) {
      const std::string_view name = attribute.name();
      if (name.starts_with(kDefaultPrefix))
        values.emplace(name.substr(kDefaultPrefix.size()), attribute.value());
    }
    for (const auto child : drawing.Root().children()) Write({drawing, child, values, depth}, out);
  }

  // Each further copy of a repeated element lies inside one more group, so that the steps add up.
  void Write(const Place& place, std::string& out) {
    const auto node = place.node;
    // Only elements are carried over; text between tags is not.
    if (node.type() != pugi::node_element || !ReachesTier(place)) return;
    const auto element = std::string_view(node.name()) == "draw" ? Nested(place) : Element(place);
    // Anything but a plain number, and 0 as well, draws nothing. With repeat="3" and
    // step="rotate(30)" the copies stand at 0, 30 and 60 degrees, the third lying in two groups.
    const int copies = PlainNumber(Fill(node.attribute("repeat").as_string("1"), place)).value_or(0);
    const auto step = Fill(node.attribute("step").value(), place);
    for (int copy = 0; copy < copies; ++copy) {
      if (copy > 0) out += fmt::format(R"(<g transform="{}">)", step);
      out += element;
    }
    for (int copy = 1; copy < copies; ++copy) out += "</g>";
  }

  std::string Element(const Place& place) {
    const auto node = place.node;
    std::string element = fmt::format("<{}", node.name());
    for (const auto attribute : node.attributes()) {
      if (IsDirection(attribute.name())) continue;
      element += fmt::format(R"( {}="{}")", attribute.name(), Fill(attribute.value(), place));
    }
    if (!node.first_child()) return element + "/>";
    element += '>';
    for (const auto child : node.children()) Write(place.At(child), element);
    return element + fmt::format("</{}>", node.name());
  }

  std::string Nested(const Place& place) {
    if (place.depth == kDeepestNesting) place.Fail("drawings nest too deeply");
    PictureValues given;
    std::string group = "<g";
    for (const auto attribute : place.node.attributes()) {
      const std::string_view name = attribute.name();
      // Filled before the name is looked at, so a placeholder without a value fails in every
      // attribute.
      auto value = Fill(attribute.value(), place);
      if (name == "transform" || name == "opacity") {
        group += fmt::format(R"( {}="{}")", name, value);
      } else if (!IsDirection(name)) {
        given.emplace(name, std::move(value));
      }
    }
    // An empty or absent drawing name leaves the part out instead of failing, so a value can
    // switch it off.
    if (given["drawing"].empty()) return {};
    // The nested drawing sees all the outer values, but what it is given stays inside it.
    auto values = place.values;
    Assign(values, given, place);
    group += '>';
    WriteDrawing(Load(given["drawing"], place), std::move(values), place.depth + 1, group);
    return group + "</g>";
  }

  static bool ReachesTier(const Place& place) {
    const auto lowest = place.node.attribute("from-tier");
    if (!lowest) return true;
    const auto tier = place.values.find("tier");
    // A missing tier, or one that is no plain number, leaves the element out, since an empty
    // optional is less than any number.
    return tier != place.values.end() && PlainNumber(tier->second) >= lowest.as_int();
  }

  std::string Fill(std::string_view text, const Place& place) {
    std::string filled;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
      const auto close = text.find('}', open);
      if (close == std::string_view::npos) place.Fail("a brace is not closed");
      filled += text.substr(0, open);
      // The inserted text is not searched again, so a brace inside a value stays as it is.
      filled += Resolve(text.substr(open + 1, close - open - 1), place);
      text.remove_prefix(close + 1);
    }
    return filled += text;
  }

  // "angle" is a value; "gold.dark" a tone and "gold.sheen" a paint of a ramp, or of a value naming one.
  std::string Resolve(std::string_view placeholder, const Place& place) {
    const auto dot = placeholder.find('.');
    const auto name = placeholder.substr(0, dot);
    const auto value = place.values.find(name);
    if (dot == std::string_view::npos) {
      if (value == place.values.end()) place.Fail(fmt::format("no value \"{}\"", name));
      return value->second;
    }
    // If the value metal is "gold", {metal.dark} gives the dark tone of the ramp gold. A value
    // hides a ramp of the same name.
    const std::string rampName(value == place.values.end() ? name : value->second);
    const auto ramp = manifest_.ramps.find(rampName);
    if (ramp == manifest_.ramps.end()) place.Fail(fmt::format("no ramp \"{}\"", rampName));
    const auto use = placeholder.substr(dot + 1);
    const auto& tones = PictureManifest::kTones;
    // The position in kTones is the index into the ramp. Any other word is taken as a paint.
    if (const auto tone = std::ranges::find(tones, use); tone != tones.end())
      return ramp->second[tone - tones.begin()];
    return fmt::format("url(#{})", Gradient(rampName, use, place));
  }

  // Defines the gradient at its first use and gives its id.
  std::string Gradient(const std::string& ramp, std::string_view paintName, const Place& place) {
    auto id = fmt::format("{}-{}", ramp, paintName);
    if (!gradientIds_.insert(id).second) return id;
    const auto paint = manifest_.paints.find(paintName);
    if (paint == manifest_.paints.end()) place.Fail(fmt::format("no paint \"{}\"", paintName));
    // The paint sees only these two values, not the picture's. One definition serves every use of
    // the id, so it must not depend on where it was first needed.
    const PictureValues values = {{"id", id}, {"ramp", ramp}};
    Write({place.file, paint->second, values}, gradients_);
    return id;
  }

  const PictureManifest& manifest_;
  std::map<std::string, PictureFile> drawings_;
  std::set<std::string> gradientIds_;
  std::string gradients_;
};

}  // namespace

std::string ComposePicture(const PictureManifest& manifest, const PictureEntry& entry) {
  return Composer(manifest).Compose(entry);
}

}  // namespace stillpeak::engine
