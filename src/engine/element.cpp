/*
 * Answers what placement and drawing ask of an element: its inner rectangle, its enclosing
 * elements and its text. FitText goes through Block, which measures at the size that TextSize
 * finds.
 */
#include "engine/element.hpp"

#include "engine/scene.hpp"

namespace stillpeak::engine {
namespace {

constexpr float kDefaultTextSize = 26;

}  // namespace

bool Element::IsControl() const {
  using enum ElementKind;
  return Kind() == Button || Kind() == Toggle || Kind() == Slider || Kind() == Input;
}

Rect Element::Inner() const {
  const Padding& pad = properties.arrangement.pad;
  return {rect.x + pad.left, rect.y + pad.top, rect.w - pad.left - pad.right, rect.h - pad.top - pad.bottom};
}

Element* Element::Enclosing(bool (*test)(const Element&)) {
  Element* element = this;
  while (element && !test(*element)) element = element->parent;
  return element;
}

Element* Element::EnclosingScroll() {
  return Enclosing([](const Element& element) { return element.Kind() == ElementKind::Scroll; });
}

// The nearest element upwards that sets a size decides; the default applies when none does.
float Element::TextSize() const {
  if (properties.textSize) return *properties.textSize;
  return parent ? parent->TextSize() : kDefaultTextSize;
}

TextBlock* Element::Block() {
  // An input draws its own line, in which tags mean nothing.
  if (!properties.text || Kind() == ElementKind::Input) return nullptr;
  const float size = TextSize();
  // Only the size is compared, so a change of the text alone does not remake the block. Remaking
  // it invalidates pointers returned earlier.
  if (!block || block->size() != size) {
    block = std::make_unique<TextBlock>(ParseRichText(*properties.text, size, scene->theme()), size,
                                        scene->font());
  }
  return block.get();
}

// Call only where Block() is not null.
FittedText Element::FitText() {
  const Rect inner = Inner();
  return Block()->Fit({inner.w, inner.h}, properties.wrap, properties.lineHeight);
}

Node Resolve(Element& element, std::string_view path) {
  // A leading dot starts the search at this element, anything else at the root.
  return Node(path.starts_with('.') ? &element : element.scene->root()).Find(path);
}

}  // namespace stillpeak::engine
