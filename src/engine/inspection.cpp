/*
 * Examines the scene as laid out: whether a press can reach a control, and whether texts and
 * children fit. Aiming goes through AimAtElement, which scrolls the control into view, cuts its
 * rectangle down to the visible part and tries points until the hit test gives that control back.
 * Functions that aim at many controls hold a ScrollKeeper, which restores the scroll views
 * afterwards; AimAt leaves them moved, so that its point stays valid.
 */
#include "engine/inspection.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/core.h>

#include "engine/font_metrics.hpp"
#include "engine/scene.hpp"
#include "engine/utf8.hpp"

namespace stillpeak::engine {
namespace {

// Where on a control a press is tried, as shares of its size: the middle, then towards its edges.
constexpr Vec2 kAimingPoints[] = {{0.5f, 0.5f},  {0.5f, 0.15f}, {0.5f, 0.85f}, {0.15f, 0.5f},
                                  {0.85f, 0.5f}, {0.5f, 0.02f}, {0.5f, 0.98f}, {0.02f, 0.5f}};

// Works from the innermost scroll view outwards. Each scroll moves the control's rectangle, so the
// scene is placed again before the next view is compared with it.
void ScrollIntoView(Element& control) {
  Scene& scene = *control.scene;
  scene.Place();
  for (Element* view = control.parent; view; view = view->parent) {
    if (view->Kind() != ElementKind::Scroll) continue;
    // A control taller than the view can never pass this test, so it is centred instead.
    if (control.rect.y >= view->rect.y && control.rect.Bottom() <= view->rect.Bottom()) continue;
    // Brings the centres together: a control centred at 500 in a view centred at 300 adds 200 to
    // the distance.
    view->scrolled += control.rect.Centre().y - view->rect.Centre().y;
    scene.Touch(*view);
    scene.Place();
  }
}

Rect VisiblePart(const Element& element) {
  Rect visible = element.rect.Intersect(element.scene->root()->rect);
  for (const Element* above = element.parent; above; above = above->parent) {
    if (above->properties.clip) visible = visible.Intersect(above->rect);
  }
  return visible;
}

// The cheap checks come first, so a control that is hidden or disabled is refused before anything
// scrolls.
Aim AimAtElement(Element& control) {
  if (!control.IsControl()) return {{}, "it is no control"};
  if (!control.shown) return {{}, "it is hidden"};
  if (!control.properties.enabled) return {{}, "it is disabled"};
  ScrollIntoView(control);
  const Rect visible = VisiblePart(control);
  if (visible.Empty()) return {{}, "it is off the canvas"};
  for (const Vec2 share : kAimingPoints) {
    // The shares apply to the visible part, not the whole control: with x 100 and width 40, a
    // share of 0.85 gives 134.
    const Vec2 point{visible.x + visible.w * share.x, visible.y + visible.h * share.y};
    if (ControlAt(*control.scene, point) == &control) return {point, ""};
  }
  return {{}, fmt::format("it is covered by \"{}\"", Node(HitTest(*control.scene, visible.Centre())).Path())};
}

// Expects an element that has a text, which the report quotes. At most two lines result: one for
// spilling, one for the first missing glyph.
void FindTextBlemishes(Element& element, std::vector<std::string>& blemishes) {
  const auto report = [&](std::string_view what) {
    blemishes.push_back(fmt::format("{}: {}: {:.60}", Node(&element).Path(), what, *element.properties.text));
  };
  if (element.FitText().spills) report("the text spills");
  for (const StyledCharacter& character : element.Block()->characters()) {
    // A line break is not drawn, so it needs no glyph.
    if (character.code == '\n' || element.scene->font().HasGlyph(character.code)) continue;
    return report("the font lacks " + EncodeUtf8({&character.code, 1}));
  }
}

// Puts a panel's scroll views back where they were, after aiming has moved them.
class ScrollKeeper {
 public:
  // Keeps plain pointers, so the elements must outlive the keeper.
  explicit ScrollKeeper(Element& panel) {
    ForEachShown(panel, [this](Element& element) {
      if (element.Kind() == ElementKind::Scroll) views_.emplace_back(&element, element.scrolled);
    });
  }
  // A copy would restore the same views a second time when it is destroyed.
  ScrollKeeper(const ScrollKeeper&) = delete;
  ScrollKeeper& operator=(const ScrollKeeper&) = delete;
  ~ScrollKeeper() {
    for (const auto& [view, distance] : views_) {
      view->scrolled = distance;
      view->scene->Touch(*view);
    }
  }

 private:
  std::vector<std::pair<Element*, float>> views_;
};

bool IsPassive(const Element& element) {
  return element.properties.passive;
}

// A passive element hides its whole subtree from this search.
bool HoldsControl(const Element& element) {
  return !element.properties.passive && std::ranges::any_of(element.children, [](const auto& child) {
    return child->IsControl() || HoldsControl(*child);
  });
}

bool IsPanel(const Element& element) {
  // Asks the blueprint, not the element, so a panel that has since been opened still counts. The
  // test for an empty name must precede the call of back() below.
  if (element.blueprint->properties.active || element.IsControl() || element.name.empty()) return false;
  // A name such as "Row12" ends in a digit and is left out. The cast is needed because isdigit is
  // undefined for negative char values.
  return !std::isdigit(static_cast<unsigned char>(element.name.back())) && HoldsControl(element);
}

// Goes on below a panel too, so nested panels are listed, each after the one that holds it.
void CollectPanels(Element& element, std::vector<Node>& panels) {
  if (IsPanel(element)) panels.emplace_back(&element);
  for (const auto& child : element.children) CollectPanels(*child, panels);
}

}  // namespace

Aim AimAt(Runtime& /*runtime*/, Node control) {
  return control ? AimAtElement(*control.element()) : Aim{{}, "there is no such node"};
}

std::vector<Node> ReachableControls(Runtime& runtime) {
  std::vector<Node> controls;
  if (!runtime.Root()) return controls;
  // Must stay alive until the walk is over, since every aim may scroll.
  const ScrollKeeper keeper(*runtime.scene().root());
  ForEachShown(*runtime.scene().root(), [&](Element& element) {
    if (element.IsControl() && AimAtElement(element).obstacle.empty()) controls.emplace_back(&element);
  });
  return controls;
}

bool IsInput(Node node) {
  return node && node.element()->Kind() == ElementKind::Input;
}

bool IsSlider(Node node) {
  return node && node.element()->Kind() == ElementKind::Slider;
}

std::vector<std::string> FindBlemishes(Runtime& runtime) {
  std::vector<std::string> blemishes;
  if (!runtime.Root()) return blemishes;
  // Overflow and text fit depend on the layout, so it is brought up to date first.
  runtime.scene().Place();
  ForEachShown(*runtime.scene().root(), [&](Element& element) {
    if (element.overflows) blemishes.push_back(Node(&element).Path() + ": its children overflow it");
    if (element.Block()) FindTextBlemishes(element, blemishes);
  });
  return blemishes;
}

std::vector<std::string> FindAwkwardControls(Node panel, float leastHeight) {
  std::vector<std::string> findings;
  if (!panel) return findings;
  const ScrollKeeper keeper(*panel.element());
  ForEachShown(*panel.element(), [&](Element& element) {
    if (!element.IsControl() || !element.properties.enabled || element.Enclosing(IsPassive)) return;
    std::string fault = AimAtElement(element).obstacle;
    // Read after aiming, which has placed the scene. A low height replaces any other fault.
    // Rounding lets 43.6 pass a least height of 44, while 43.4 fails.
    if (std::round(element.rect.h) < leastHeight) fault = fmt::format("it is only {} high", element.rect.h);
    if (!fault.empty()) findings.push_back(fmt::format("{}: {}", Node(&element).Path(), fault));
  });
  return findings;
}

std::vector<Node> Panels(Runtime& runtime) {
  std::vector<Node> panels;
  if (runtime.Root()) CollectPanels(*runtime.scene().root(), panels);
  return panels;
}

}  // namespace stillpeak::engine
