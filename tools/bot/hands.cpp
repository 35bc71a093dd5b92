/*
 * Turns the bot's intentions into clicks and typing on the driver, each with a pause that stands
 * for a person's pace. Press builds on Tap, and both dismiss open dialogs first, so a dialog has
 * to be read or confirmed before the next press.
 */
#include "bot/hands.hpp"

#include "core/text.hpp"
#include "inventory/knapsack.hpp"

namespace stillpeak::bot {
namespace {

constexpr double kPressSeconds = 0.8;
constexpr double kTapSeconds = 0.25;

}  // namespace

const PlayerCopy& Me() {
  return Player();
}

const Bag& MyBag() {
  return *Knapsack2::instance;
}

void Hands::Tap(const std::string& path) {
  game_.Dismiss();
  game_.Click(path);
  Wait(kTapSeconds);
}

void Hands::Press(const std::string& path) {
  // Waits 0.55 seconds before the tap, which adds 0.25 after it, making 0.8 in all.
  Wait(kPressSeconds - kTapSeconds);
  Tap(path);
}

void Hands::PressAndConfirm(const std::string& path) {
  Press(path);
  Confirm();
}

void Hands::Confirm() {
  if (game_.Tips().empty()) return;
  game_.Sure();
  Wait(kPressSeconds);
}

void Hands::Type(const std::string& path, const std::string& text) {
  game_.Dismiss();
  game_.Type(path, text);
  Wait(kPressSeconds + kTapSeconds * static_cast<double>(text.size()));
}

void Hands::OpenTab(const std::string& tab) {
  Press("DownFunction/" + tab);
}

void Hands::Leave(const std::string& panel, const std::string& button) {
  if (Shown(panel)) Press(panel + "/" + button);
}

bool Hands::IsTold(std::string_view text) {
  const std::vector<std::string> tips = game_.Tips();
  return !tips.empty() && Contains(tips.back(), text);
}

}  // namespace stillpeak::bot
