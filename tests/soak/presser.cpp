/*
 * Plays the game by weighted chance: a step may first let time pass, then lists the controls
 * within reach, scores them and types into, presses or slides one. Use counts what was tried, and
 * the next LookAround credits the control used last with the interest of what has newly come
 * within reach. Through these credits a worn button stays attractive while it leads to something
 * seldom tried.
 */
#include "soak/presser.hpp"

#include <algorithm>
#include <cctype>

#include "engine/inspection.hpp"
#include "shell/game.hpp"
#include "soak/mutator.hpp"
#include "soak/rounds.hpp"

namespace stillpeak {
namespace {

constexpr std::size_t kTrailLength = 25;
constexpr int kStepsBeforeSeekingTheWayOut = 60;
// A button that reveals something of interest 1 has a promise of 0.8, and a worn button that leads
// to that one 0.64, so longer ways attract less.
constexpr float kPromiseKept = 0.8f;  // per press on the way
constexpr float kHauntInterest = 0.7f;
constexpr float kReluctance = 0.35f;
// These end the visit, or the role.
constexpr const char* kWaysOut[] = {"SettingPanel/ExitGame", "SettingPanel/DownFile",
                                    "SettingPanel/AccountSelect"};
constexpr float kWaits[] = {0.1f, 0.3f, 0.6f, 1, 1, 2, 3, 5, 11, 31, 65};
// What the game's inputs ask for.
constexpr const char* kMeaningfulTexts[] = {"1",      "2",    "10",   "50",      "999",
                                            "叶知秋", "检查", "上传", "我要清号"};

bool IsMainTab(const std::string& path) {
  return path.starts_with("DownFunction/");
}

bool IsInDialog(const std::string& path) {
  return path.starts_with("ShowTip");
}

void PressAt(engine::Vec2 point) {
  Engine().Handle(engine::PointerDown{point});
  Engine().Handle(engine::PointerUp{point});
}

}  // namespace

void Presser::Step(Driver& game) {
  FeedWatchdog();
  if (controls_.empty() || OneIn(random_, 4)) PassTime(game);
  // The wait itself can make the game quit, hence the check between waiting and looking.
  if (game.HasQuit()) return;
  game.Run([this] { LookAround(); });
  if (!controls_.empty()) Use(game, Choose());
}

void Presser::LookAround() {
  Engine().Draw();
  std::set<std::string> before;
  for (const Control& control : controls_) before.insert(control.kind);

  controls_.clear();
  for (const Node& node : engine::ReachableControls(Engine())) {
    Control& control = controls_.emplace_back(node, node.Path(), node.Path());
    // The cells Grid/Cell3 and Grid/Cell12 both become Grid/Cell. The parameter is unsigned
    // because isdigit is undefined for negative values, which bytes of UTF-8 can have as plain
    // char.
    std::erase_if(control.kind, [](unsigned char c) { return std::isdigit(c); });
  }

  float promise = 0;
  for (const Control& control : controls_) {
    if (!before.contains(control.kind) && !IsInDialog(control.path))
      promise = std::max(promise, Interest(control));
  }
  // The promise is overwritten, so a button that brings nothing new loses it. Dialog buttons get
  // none, since their shared path would credit one dialog with what another led to.
  if (!IsInDialog(last_.path)) kinds_[last_.kind].promise = kPromiseKept * promise;

  ++stepsAstray_;
  if (std::ranges::any_of(controls_, IsMainTab, &Control::path)) {
    stepsAstray_ = 0;
    for (auto& [kind, experience] : kinds_) experience.usesAstray = 0;
  }
}

// From 0 to 1.
float Presser::Interest(const Control& control) {
  const Experience& kind = kinds_[control.kind];
  // Once lost for more than 60 steps, only the uses since then count: an untried kind scores 1,
  // one tried twice 1/3. Haunts and reluctance no longer matter.
  if (stepsAstray_ > kStepsBeforeSeekingTheWayOut) return 1.0f / (1 + kind.usesAstray);
  if (IsInDialog(control.path)) return control.path.ends_with("/BG") ? 0.5f : 1;
  // A path used twice whose kind was used ten times has a novelty of 1 / (1 + 1 + 1), a third.
  const float novelty = 1 / (1 + 0.5f * usesByPath_[control.path] + 0.1f * kind.uses);
  const float interest = std::max(novelty, kind.promise);
  const auto leadsTo = [&](std::string_view start) { return control.path.starts_with(start); };
  if (std::ranges::any_of(haunts_, leadsTo)) return std::max(interest, kHauntInterest);
  return !haunts_.empty() || std::ranges::any_of(kWaysOut, leadsTo) ? kReluctance * interest : interest;
}

const Presser::Control& Presser::Choose() {
  // Impatient second presses find what a handler forgets to check again.
  const auto again = std::ranges::find(controls_, last_.node, &Control::node);
  if (again != controls_.end() && OneIn(random_, 5)) return *again;

  std::map<std::string_view, int> kindSizes;
  for (const Control& control : controls_) ++kindSizes[control.kind];
  std::vector<float> bounds;
  float sum = 0;
  for (const Control& control : controls_) {
    const float interest = Interest(control);
    // A grid of 30 cells is divided by 10 and so weighs like three single controls; kinds of up to
    // five are not reduced.
    const int sharers = std::max(1, kindSizes[control.kind] / 3);
    bounds.push_back(sum += interest * interest * interest / sharers);
  }
  // The bounds are running sums, so the first one not below the draw names the control. Without
  // the min, a draw rounded above the sum would point past the end.
  return controls_[std::ranges::lower_bound(bounds, std::min(sum, random_.Float(0, sum))) - bounds.begin()];
}

void Presser::Use(Driver& game, const Control& control) {
  // A copy, because `control` lies in controls_, which the next LookAround clears.
  last_ = control;
  ++presses_;
  ++usesByPath_[control.path];
  ++kinds_[control.kind].uses;
  ++kinds_[control.kind].usesAstray;

  if (engine::IsInput(control.node)) {
    const std::string text = OneIn(random_, 2) ? PickFrom(random_, kMeaningfulTexts) : AwkwardText(random_);
    Note(fmt::format("type {} {}", control.path, text.substr(0, 40)));
    game.Type(control.path, text);
    return;
  }
  Note("click " + control.path);
  // Dialogs share one path, so the press goes by the node.
  game.Run([&] {
    PressAt(engine::AimAt(Engine(), control.node).point);
    if (engine::IsSlider(control.node)) control.node.SetValue(random_.Float(-100, 1100));
  });
}

void Presser::PassTime(Driver& game) {
  const float seconds = PickFrom(random_, kWaits);
  Note(fmt::format("wait {}", seconds));
  game.Wait(seconds);
}

void Presser::Note(std::string act) {
  trail_.push_back(std::move(act));
  if (trail_.size() > kTrailLength) trail_.pop_front();
}

std::set<std::string> Presser::KindsUsed() const {
  std::set<std::string> used;
  for (const auto& [kind, experience] : kinds_) {
    if (experience.uses > 0) used.insert(kind);
  }
  return used;
}

std::string Presser::Trail() const {
  std::string lines;
  for (const std::string& act : trail_) lines += "\n  " + act;
  return lines;
}

}  // namespace stillpeak
