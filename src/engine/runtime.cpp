/*
 * Gives the host one object to drive the engine through and passes nearly all the work on to the
 * Scene it owns. Input goes to the pointer, the text entry or the scripts, depending on its type.
 * The scene's needsDraw flag tells the host when to call Draw. The Scene lives as long as the
 * Runtime, while the tree of elements inside it comes and goes.
 */
#include "engine/runtime.hpp"

#include "engine/drawing.hpp"
#include "engine/scene.hpp"

namespace stillpeak::engine {
namespace {

struct InputRouter {
  void operator()(const PointerDown& event) const { scene.pointer.Down(event.point); }
  void operator()(const PointerMove& event) const { scene.pointer.Move(event.point); }
  void operator()(const PointerUp& event) const { scene.pointer.Up(event.point); }
  void operator()(const WheelTurn& event) const { scene.pointer.Wheel(event.point, event.notches); }
  void operator()(const TextTyped& event) const { scene.entry.Insert(event.text); }
  void operator()(const TextComposing& event) const { scene.entry.Compose(event.text); }
  void operator()(const EditKeyDown& event) const { scene.entry.Press(event.key); }
  // Letters reach the shown scripts only while no input has the focus, so that typing does not set
  // them off.
  void operator()(const LetterDown& event) const {
    if (!scene.entry.Focused())
      scene.TellScripts(true, [&](Script& script) { script.OnLetter(event.letter); });
  }

  Scene& scene;
};

}  // namespace

Runtime::Runtime(Platform& platform, const FontMetrics& font, const std::string& resourceFolder)
    : scene_(std::make_unique<Scene>(platform, font, resourceFolder)) {}

Runtime::~Runtime() {
  scene_->Unload();
}

void Runtime::LoadScene(std::string name) {
  scene_->Load(std::move(name));
}

Node Runtime::Root() const {
  return Node(scene_->root());
}

void Runtime::Close() {
  // Comes before Unload, which removes the scripts without calling OnHide. Passing false also
  // reaches scripts that are hidden now but were created earlier.
  scene_->TellScripts(false, [](Script& script) { script.OnQuit(); });
  scene_->Unload();
}

void Runtime::Handle(const InputEvent& event) {
  std::visit(InputRouter{*scene_}, event);
}

void Runtime::Update() {
  scene_->Update();
}

std::optional<double> Runtime::NextWake() const {
  return scene_->NextWake();
}

bool Runtime::NeedsDraw() const {
  return scene_->needsDraw;
}

DisplayList Runtime::Draw() {
  // Cleared first, so that a redraw asked for while drawing is kept for the next frame.
  scene_->needsDraw = false;
  return DrawScene(*scene_);
}

std::optional<Rect> Runtime::Caret() {
  const Element* input = scene_->entry.Focused();
  if (!input) return std::nullopt;
  scene_->Place();
  return scene_->entry.LineOf(*input).caret;
}

Vec2 Runtime::CanvasSize() const {
  return scene_->canvas;
}

void Runtime::SetCanvasWidth(float width) {
  scene_->canvas.x = width;
  // Without a root the new width is only stored, and the next scene is placed with it.
  if (scene_->root()) scene_->Touch(*scene_->root());
}

void Runtime::SetTimeScale(float scale) {
  scene_->scheduler.SetTimeScale(scale);
}

const Pictures& Runtime::pictures() const {
  return scene_->pictures();
}

std::string Runtime::ModelFile(std::string_view path) const {
  return scene_->ModelFile(path);
}

void Runtime::ReportFault(std::string fault) {
  scene_->faults.push_back(std::move(fault));
}

std::vector<std::string> Runtime::TakeFaults() {
  return std::exchange(scene_->faults, {});
}

}  // namespace stillpeak::engine
