#pragma once

#include <string>

#include "shell/game.hpp"

namespace stillpeak {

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
