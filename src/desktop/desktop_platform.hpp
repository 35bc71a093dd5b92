#pragma once

#include <filesystem>
#include <functional>

#include "desktop/bitmap.hpp"
#include "desktop/data_folder.hpp"
#include "desktop/stored_values.hpp"
#include "engine/platform.hpp"

namespace stillpeak::desktop {

struct PlatformOptions {
  std::filesystem::path dataFolder;
  engine::PlatformKind kind = engine::PlatformKind::Linux;
  StoredValues::Place credentials = StoredValues::Place::File;
  FileCalls* fileCalls = &FileCalls::Real();
};

// What the platform under a window and the one in virtual time share: the data folder and what it holds.
class DesktopPlatform : public engine::Platform {
 public:
  explicit DesktopPlatform(const PlatformOptions& options);

  engine::PlatformKind Kind() const override { return kind_; }
  engine::Files& Disk() override { return folder_; }
  engine::KeyValueStore& Preferences() override { return preferences_; }
  engine::KeyValueStore& Credentials() override { return credentials_; }
  bool CaptureScreen(const std::string& path) override;
  void ScanMedia(const std::string&) override {}  // a desktop has no photo gallery
  void Quit() override { quitting_ = true; }

  bool IsQuitting() const { return quitting_; }
  // Where CaptureScreen gets its picture.
  void SetScreen(std::function<Bitmap()> screen) { screen_ = std::move(screen); }

 private:
  engine::PlatformKind kind_;
  LockedDataFolder folder_;
  StoredValues preferences_;
  StoredValues credentials_;
  std::function<Bitmap()> screen_;
  bool quitting_ = false;
};

}  // namespace stillpeak::desktop
