#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/player.hpp"
#include "drive/driver.hpp"
#include "inventory/rules/bag.hpp"
#include "shell/game.hpp"
#include "support/scratch_folder.hpp"

namespace stillpeak {

// Plays the real game by presses, against the real server, in a temporary folder and in virtual time:
//
//   TEST_F(Journey, AGiftIsPaidOnce) {
//     Play(300, [](PlayerCopy& player, Bag& bag) { Stock(bag, item_id::kEnhanceStone, 5); });
//     Click("DownFunction/Other");
//     Look("hub");
//     ExpectTip("已经领取");
//     Restart(kDay);
//   }
//
// While the game is open, Player() and the rest of shell/game.hpp show the live state. Change it only
// inside Run.
class Journey : public testing::Test {
 protected:
  using Edit = std::function<void(PlayerCopy& player, Bag& bag)>;

  static constexpr int kHour = 3600;
  static constexpr int kDay = 24 * kHour;
  static constexpr const char* kPassword = "secret-123";

  Journey();
  ~Journey() override;

  // Starts the game on the present device, `awaySeconds` after it was last closed (or before, if negative),
  // and waits for the start cover to lift. Tips stay open.
  void Start(int awaySeconds = 0);
  void Close();
  void Restart(int awaySeconds = 0);
  // Closes the game and turns to another device, at first "home". All devices share the server and the
  // clock. The name, of at most six letters and digits, also names the account: "homeplayer".
  void UseDevice(const std::string& name);

  // On the account panel: registers this device's account in the newest area and names its role.
  void Register(const std::string& nick = "云无心");
  // Only the presses of that, whatever comes of them.
  void SubmitRegistration(const std::string& nick = "云无心");
  // On the account panel: logs in to the account that `device` registered.
  void LogIn(const std::string& device, const std::string& password = kPassword);
  // Starts the game with a new role of this level (see Grow), changed by `edit` and loaded from its save.
  // No dialog is open afterwards.
  void Play(int level = 1, const Edit& edit = {}, const std::string& nick = "云无心");
  // Closes the dialogs and the notice that a login may open.
  void ClearScreen();

  // Raises a new character to `level`: in its realm, points assigned, wearing red pieces of that level,
  // with the stages below it cleared. Its bag is empty.
  static void Grow(PlayerCopy& player, int level);
  // Puts catalogue items into the bag, without a toast.
  static void Stock(Bag& bag, const std::string& id, int count);
  static Bag& LiveBag();

  // The top dialog must contain `text`; then all dialogs are dismissed.
  void ExpectTip(const std::string& text);
  // The top dialog must contain `text`; then its "Sure" is pressed.
  void Accept(const std::string& text);
  // Some row of the main log, where toasts go too, must contain `text`.
  void ExpectLog(const std::string& text);
  // Fails on any blemish of the screen. When STILLPEAK_SHOTS names a folder, writes <name>.png there.
  void Look(const std::string& name);

  Driver& game() { return *game_; }
  void Click(const std::string& path) { game_->Click(path); }
  void Type(const std::string& path, const std::string& text) { game_->Type(path, text); }
  void Wait(double seconds) { game_->Wait(seconds); }
  void Sure() { game_->Sure(); }
  void Dismiss() { game_->Dismiss(); }
  void Run(const std::function<void()>& action) { game_->Run(action); }
  std::string Text(const std::string& path) { return game_->Text(path); }
  bool Shown(const std::string& path) { return game_->Shown(path); }
  std::vector<std::string> Tips() { return game_->Tips(); }

  // Of the next start: set the time, platform or settings here first.
  DriverOptions options;

 private:
  void FillAccountPanel(const std::string& device, const std::string& password);
  void ExpectTopTip(const std::string& text);

  ScratchFolder folder_;
  std::unique_ptr<Driver> game_;
};

}  // namespace stillpeak
