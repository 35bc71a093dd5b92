/*
 * Turns a folder of XML files into a theme and blueprints, resolving includes, repeats, templates
 * and variables on the way. Reader takes the theme first, since layouts may use its templates,
 * then lays out every other file whose root is not a template. Expand walks the elements with a
 * Scope that says which variables and slot content apply, and children are built before the
 * blueprint that holds them. Helpers throw std::invalid_argument without a place; the nearest
 * Expand or the theme loop turns it into a LayoutError with file and line, which ends the reading.
 */
#include "engine/layouts.hpp"

#include <charconv>
#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "engine/blueprint_maker.hpp"
#include "engine/layout_file.hpp"

namespace stillpeak::engine {
namespace {

using Children = BlueprintMaker::Children;
using Variables = std::map<std::string, std::string, std::less<>>;

// Counts every open Expand, plain elements included, across files and templates.
constexpr int kDeepestNesting = 64;
constexpr int kMostRepeats = 1000;

// Where an element is being read: its file, the variables in force, and what a <slot/> stands for.
struct Scope {
  const LayoutFile* file = nullptr;
  Variables variables;
  // The <use> element whose children fill a <slot/>, to be read in userScope, the scope it was
  // written in. That scope lives on the caller's stack, so a Scope must not outlive the expansion.
  pugi::xml_node user;
  const Scope* userScope = nullptr;
};

struct Template {
  const LayoutFile* file = nullptr;
  pugi::xml_node definition;
};

// The whole text must be digits with an optional minus: "12px", an empty text and a number too
// large for int all throw.
int WholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end()) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
  }
  return number;
}

// "i", "i+1", "i:02" or "i+1:02".
std::string Evaluate(std::string_view expression, const Variables& variables) {
  const std::size_t colon = expression.find(':');
  const std::size_t plus = expression.find('+');
  // The name ends at the first '+' or ':'. With neither, min gives npos and the whole expression
  // is the name.
  const auto variable = variables.find(expression.substr(0, std::min(colon, plus)));
  if (variable == variables.end())
    throw std::invalid_argument(fmt::format("{{{}}} is not defined", expression));
  // A bare name may hold any text; only the forms with '+' or ':' need a number.
  if (colon == std::string_view::npos && plus == std::string_view::npos) return variable->second;

  // npos is the largest value, so this comparison also holds when there is no colon. With i = 4,
  // "i+1:02" adds 1, pads to 2 digits and gives "05".
  const int added = plus < colon ? WholeNumber(expression.substr(0, colon).substr(plus + 1)) : 0;
  const int digits = colon != std::string_view::npos ? WholeNumber(expression.substr(colon + 1)) : 1;
  return fmt::format("{:0{}}", WholeNumber(variable->second) + added, digits);
}

std::string Substitute(std::string_view text, const Variables& variables) {
  std::string result;
  for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
    const std::size_t close = text.find('}', open);
    // A brace that is never closed stays in the text as it is.
    if (close == std::string_view::npos) break;
    result += text.substr(0, open);
    result += Evaluate(text.substr(open + 1, close - open - 1), variables);
    text.remove_prefix(close + 1);
  }
  return result += text;
}

Attributes AttributesOf(pugi::xml_node element, const Variables& variables) {
  Attributes attributes;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    attributes.emplace_back(attribute.name(), Substitute(attribute.value(), variables));
  }
  // Text inside the element becomes a "text" attribute. It comes last, so Take prefers it to one
  // written as an attribute.
  if (*element.child_value()) attributes.emplace_back("text", Substitute(element.child_value(), variables));
  return attributes;
}

// Removes an attribute and gives its value.
std::string Take(Attributes& attributes, std::string_view name, std::string value = "") {
  for (const auto& attribute : attributes) {
    // No break here: the last of several equal names wins, which lets attributes appended by a
    // <use> override the element's own.
    if (attribute.first == name) value = attribute.second;
  }
  std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == name; });
  return value;
}

// The values that a <repeat> runs through.
std::vector<std::string> RepeatEntries(Attributes& attributes) {
  // A list in "each" takes precedence, and the limit on repeats does not apply to it.
  if (const std::string each = Take(attributes, "each"); !each.empty()) return SplitList(each, ',');
  const int from = WholeNumber(Take(attributes, "from", "0"));
  // Without "each" a count is required, as the empty default is no number. From 3 with count 2
  // gives "3" and "4"; a count of zero or less gives nothing.
  const int count = WholeNumber(Take(attributes, "count"));
  if (count > kMostRepeats) throw std::invalid_argument("that is too many repeats");
  std::vector<std::string> entries;
  for (int i = 0; i < count; ++i) entries.push_back(std::to_string(from + i));
  return entries;
}

// Serves for one reading. Files, templates and finished layouts are kept by name, so each file is
// parsed once and each layout expanded once.
class Reader {
 public:
  Reader(std::string folder, const Pictures& pictures)
      : folder_(std::move(folder)), maker_(layouts_.theme, pictures) {}

  Layouts ReadAll() && {
    ReadTheme();
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
      if (entry.path().extension() != ".xml") continue;
      // The name is the path below the folder without its extension, so "menu/shop.xml" becomes
      // "menu/shop". The set also makes the order independent of the directory listing.
      names.insert(entry.path().lexically_relative(folder_).replace_extension().string());
    }
    names.erase("theme");
    for (const std::string& name : names) {
      // A template file yields nothing by itself; it is expanded where a <use> names it.
      if (!IsTemplate(File(name).Root())) Layout(name);
    }
    return std::move(layouts_);
  }

 private:
  static bool IsTemplate(pugi::xml_node element) { return std::string_view(element.name()) == "template"; }

  const LayoutFile& File(const std::string& name) {
    const std::string path = folder_ + '/' + name + ".xml";
    // Checked here so that a missing file is blamed on the element that names it, not on the file
    // itself.
    if (!files_.contains(name) && !std::filesystem::exists(path)) {
      throw std::invalid_argument(fmt::format("there is no file {}", path));
    }
    return files_.try_emplace(name, path).first->second;
  }

  void ReadTheme() {
    // Does not go through File, whose exception nothing would catch at this point; a missing theme
    // fails in LayoutFile instead.
    const LayoutFile& file = files_.try_emplace("theme", folder_ + "/theme.xml").first->second;
    for (const pugi::xml_node element : file.Root().children()) {
      try {
        DefineInTheme(element, file);
      } catch (const std::invalid_argument& error) {
        file.Fail(element, error.what());
      }
    }
  }

  void DefineInTheme(pugi::xml_node element, const LayoutFile& file) {
    const std::string_view tag = element.name();
    if (IsTemplate(element)) return Define(element, file);
    // No variables exist in a theme, so a closed {name} in these attributes is an error.
    Attributes attributes = AttributesOf(element, {});
    if (tag == "colors") {
      for (const auto& [name, value] : attributes) layouts_.theme.DefineColor(name, value);
    } else if (tag == "style") {
      const std::string name = Take(attributes, "name");
      layouts_.theme.DefineStyle(name, std::move(attributes));
    } else {
      throw std::invalid_argument("a theme holds <colors>, <style> and <template>");
    }
  }

  void Define(pugi::xml_node definition, const LayoutFile& file) {
    // The file is part of the key, so two files may use the same template name. A later definition
    // in one file replaces the earlier.
    templates_[{&file, definition.attribute("name").value()}] = {&file, definition};
  }

  // An included layout starts with a fresh scope and sees none of the includer's variables, which
  // is why one blueprint can be shared by all who include it.
  std::shared_ptr<const Blueprint> Layout(const std::string& name) {
    if (const auto known = layouts_.blueprints.find(name); known != layouts_.blueprints.end())
      return known->second;
    const Scope scope{&File(name)};
    Children result;
    Expand(scope.file->Root(), scope, {}, result);
    // Also catches a root that expands to nothing, as a template does, or a <repeat> that gives
    // several elements.
    if (result.size() != 1) scope.file->Fail(scope.file->Root(), "a layout holds one element");
    return layouts_.blueprints[name] = result.front();
  }

  void ExpandChildren(pugi::xml_node parent, const Scope& scope, Children& out) {
    for (const pugi::xml_node child : parent.children()) {
      if (child.type() == pugi::node_element) Expand(child, scope, {}, out);
    }
  }

  // `given` are the attributes that a <use> hands to its template's outer element.
  void Expand(pugi::xml_node element, const Scope& scope, const Attributes& given, Children& out) {
    // A layout is stored only once it is finished, so one that includes itself would recurse
    // without end. The 65th open level fails.
    if (++depth_ > kDeepestNesting) scope.file->Fail(element, "this includes or uses itself");
    try {
      if (IsTemplate(element)) {
        Define(element, *scope.file);
      } else {
        Attributes attributes = AttributesOf(element, scope.variables);
        // Appended last so that they win over the element's own attributes in Take.
        attributes.insert(attributes.end(), given.begin(), given.end());
        ExpandTag(element, scope, std::move(attributes), out);
      }
    } catch (const std::invalid_argument& error) {
      // LayoutError is no invalid_argument, so the outer levels let it pass and the innermost
      // element is the one named.
      scope.file->Fail(element, error.what());
    }
    --depth_;
  }

  void ExpandTag(pugi::xml_node element, const Scope& scope, Attributes attributes, Children& out) {
    const std::string_view tag = element.name();
    if (tag == "include") {
      out.push_back(Layout(Take(attributes, "file")));
    } else if (tag == "repeat") {
      Repeat(element, scope, attributes, out);
    } else if (tag == "use") {
      Use(element, scope, attributes, out);
    } else if (tag == "slot") {
      // Slot content is read in the scope of the <use>, so it sees the variables there and its
      // errors name that file. Outside a template a slot gives nothing.
      if (scope.userScope) ExpandChildren(scope.user, *scope.userScope, out);
    } else {
      Children children;
      ExpandChildren(element, scope, children);
      out.push_back(std::make_shared<Blueprint>(maker_.Make(tag, attributes, std::move(children))));
    }
  }

  void Repeat(pugi::xml_node element, const Scope& scope, Attributes& attributes, Children& out) {
    const std::vector<std::string> names = SplitList(Take(attributes, "as", "i"), ':');
    // The copy keeps the outer variables and the slot content in reach inside the repeat.
    Scope inner = scope;
    for (const std::string& entry : RepeatEntries(attributes)) {
      std::vector<std::string> parts = SplitList(entry, ':');
      // Missing parts become empty and extra ones are dropped: as "name:price" with "Tea:3,Milk",
      // the second round has an empty price.
      parts.resize(names.size());
      for (std::size_t i = 0; i < names.size(); ++i) inner.variables[names[i]] = parts[i];
      ExpandChildren(element, inner, out);
    }
  }

  void Use(pugi::xml_node element, const Scope& scope, Attributes& attributes, Children& out) {
    const Template used = FindTemplate(scope, attributes);
    // Starts without the caller's variables: a template sees only its own parameters.
    Scope inner{used.file, {}, element, &scope};
    for (const pugi::xml_attribute parameter : used.definition.attributes()) {
      const std::string name = parameter.name();
      // The template's attributes declare its parameters and their defaults. Taking each one out
      // leaves in `attributes` only what goes to the outer element.
      if (name != "name") inner.variables[name] = Take(attributes, name, parameter.value());
    }
    for (const pugi::xml_node child : used.definition.children()) Expand(child, inner, attributes, out);
  }

  Template FindTemplate(const Scope& scope, Attributes& attributes) {
    if (const std::string name = Take(attributes, "file"); !name.empty()) {
      const LayoutFile& file = File(name);
      if (!IsTemplate(file.Root())) throw std::invalid_argument(fmt::format("\"{}\" is no template", name));
      return {&file, file.Root()};
    }
    const std::string name = Take(attributes, "template");
    // The file where the <use> stands comes before the theme. A template of that file is known
    // only once Expand has reached it, so it must be defined above its use.
    for (const LayoutFile* file : {scope.file, &File("theme")}) {
      if (const auto found = templates_.find({file, name}); found != templates_.end()) return found->second;
    }
    throw std::invalid_argument(fmt::format("there is no template \"{}\"", name));
  }

  std::string folder_;
  // Must be declared before maker_, whose constructor is given the theme inside it.
  Layouts layouts_;
  BlueprintMaker maker_;
  // Scopes and templates point to these files; a map does not move its entries when it grows.
  std::map<std::string, LayoutFile> files_;
  std::map<std::pair<const LayoutFile*, std::string>, Template> templates_;
  int depth_ = 0;
};

}  // namespace

Layouts Layouts::Read(const std::string& folder, const Pictures& pictures) {
  return Reader(folder, pictures).ReadAll();
}

}  // namespace stillpeak::engine
