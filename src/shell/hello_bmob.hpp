#pragma once

#include <string>
#include <vector>

#include "shell/game.hpp"

namespace stillpeak {

class Chat;
class ToastTip;
struct Equipment2;
struct Item2;

// The root object: starts the game, and serves tips, toasts, the main log and the minute timer.
class HelloBmob2 : public Script, public SingleInstance<HelloBmob2> {
 public:
  // Start-up (start_up.cpp).
  void OnCreate() override;
  void OnQuit() override;
  // Called once a save has been read: refreshes the main screen and, the first time, starts play.
  void Init();
  // The layout for the iOS review.
  void RIOS();
  // Shows the ban overlay (net/login.cpp).
  void Fora();

  // Messages (messages.cpp). ShowTip gives the new dialog, or an empty node when it drops the tip.
  Node ShowTip(const std::string& content, bool clickExit = true, bool closeUp = false);
  void ShowToast(const std::string& content);
  void AddChat(const std::string& content, bool time);
  static std::string AddNowTime();
  // The dialogs on screen, oldest first.
  std::vector<Node> OpenTips() const;

  // The minute timer (minute_timer.cpp).
  void UpdateToTime();
  // Quits in three seconds.
  void Quit();

  // The device (device.cpp).
  static bool IsEditorVersion();
  static bool IOS();
  static bool ISPC();
  static bool TestVersion();
  static void OpenURL(const std::string& url);

  // The character's name and looks (appearance.cpp).
  static std::string GetNick();
  void ChangeSex();
  void ChangeIcon();
  static std::string GetColor(int q, const std::string& nick);
  static std::string GetQualityColor(const Equipment2& e);
  static std::string GetQualityColor(const Item2& item);

  // The model view (model_view.cpp).
  void InitModel();
  void LoadModel();

  static constexpr int kOfflineMinutes = 480;

  Chat* chat = nullptr;
  Node go;  // the tip dialog opened last
  bool isShowtip = true;
  bool isShowtoast = true;
  int quittime = kOfflineMinutes;  // minutes of play left without a notice reply
  int pass = 0;                    // 1 after a login or registration
  int pass2 = 0;                   // 1 while the player replaces the save with a new role
  bool savecloudgame = true;       // false while a level rush keeps saving off
  int testNum1 = 1;                // hours that the editor's world-boss test adds to the clock

 private:
  Task LateQuit();

  ToastTip* toast = nullptr;
  Node upgo;                 // the dialog that a tip opened with closeUp hides
  std::vector<Node> cgshow;  // the dialogs opened lately, closed ones too
  bool first = true;
};

}  // namespace stillpeak
