#pragma once

#include <string>
#include <string_view>

#include "core/date_time.hpp"
#include "drive/driver.hpp"

namespace stillpeak {
struct Bag;
struct PlayerCopy;
}  // namespace stillpeak

namespace stillpeak::bot {

// What the bot may know of the running game besides the screen. It changes neither.
const PlayerCopy& Me();
const Bag& MyBag();

// The bot's only way to act: presses, each of which takes a person's time.
class Hands {
 public:
  explicit Hands(Driver& game) : game_(game) {}

  // Closes the open dialogs, then presses.
  void Press(const std::string& path);
  // The same at the pace of someone who taps one button again and again.
  void Tap(const std::string& path);
  // Presses, and confirms the dialog that this opens.
  void PressAndConfirm(const std::string& path);
  // Does nothing when no dialog is open.
  void Confirm();
  void Type(const std::string& path, const std::string& text);
  void OpenTab(const std::string& tab);
  // Presses the panel's button of this name, if the panel is still open.
  void Leave(const std::string& panel, const std::string& button = "Return");
  void Wait(double seconds) { game_.Wait(seconds); }

  bool Shown(const std::string& path) { return game_.Shown(path); }
  std::string Text(const std::string& path) { return game_.Text(path); }
  // Whether the top dialog says this.
  bool IsTold(std::string_view text);
  DateTime Clock() const { return DateTime::FromUnix(game_.UnixTime()); }

  // Presses again and again while each press changes what `progress` gives.
  template <class Progress>
  void TapWhileGaining(const std::string& path, Progress progress) {
    for (auto before = progress(); Tap(path), progress() != before;) before = progress();
  }

 private:
  Driver& game_;
};

}  // namespace stillpeak::bot
