#pragma once

#include <string>

#include "core/date_time.hpp"
#include "shell/game.hpp"

namespace stillpeak {

// The widths that the canvas may be given, and the preference that keeps the player's choice.
inline constexpr int kNarrowestCanvas = 720;
inline constexpr int kWidestCanvas = 960;
inline constexpr char kCanvasWidthKey[] = "Resolution2";

// The device's own wall clock. It only stamps and shows; rules read the game clock.
DateTime DeviceTime();

// The clipboard.
struct ToolS {
  static void Copy(const std::string& info);
  static std::string Paste();
};

// Saves a picture of the screen, named after the account, so that a player can find the account again.
struct CaptureScreenshotMgr {
  static void CaptureScreenshot();
};

}  // namespace stillpeak
