#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/http.hpp"

namespace stillpeak::engine {

enum class PlatformKind { Linux, Windows, Android, IPhone, WindowsEditor, MacEditor };

// Small named texts that outlive the run. A change is stored before the call returns.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, const std::string& value) = 0;
  virtual void Clear() = 0;
};

class Files {
 public:
  virtual ~Files() = default;

  // The app's own lasting folder, without a closing slash.
  virtual std::string DataFolder() const = 0;
  virtual bool Exists(const std::string& path) const = 0;
  // Nothing when the file is missing or cannot be read.
  virtual std::optional<std::string> Read(const std::string& path) const = 0;
  // Replaces the file whole and durably (temporary file, sync, rename), or leaves it alone and returns false.
  [[nodiscard]] virtual bool Write(const std::string& path, const std::string& bytes) = 0;
};

// Everything the game takes from the device. Tests put in one whose clock is virtual.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual PlatformKind Kind() const = 0;
  // Seconds since the app started; never steps back.
  virtual double RunTime() const = 0;
  // The device's wall clock in its own time zone, as seconds since 1970-01-01 00:00:00 there.
  virtual std::int64_t LocalTime() const = 0;
  virtual std::uint64_t RandomSeed() = 0;

  virtual Files& Disk() = 0;
  virtual KeyValueStore& Preferences() = 0;
  // Like the preferences, but protected from other users and programs.
  virtual KeyValueStore& Credentials() = 0;

  // Returns at once. `done` runs later, on the main thread, between frames.
  virtual void Send(HttpRequest request, std::function<void(HttpReply)> done) = 0;

  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  // Writes the canvas as it is now into a PNG file.
  [[nodiscard]] virtual bool CaptureScreen(const std::string& path) = 0;
  // Makes the photo gallery list a new file, where there is one.
  virtual void ScanMedia(const std::string& path) = 0;
  virtual std::optional<std::string> SystemProperty(const std::string& name) const = 0;
  virtual void KeepAwake() = 0;
  // Ends the app once the running handler has returned.
  virtual void Quit() = 0;
};

}  // namespace stillpeak::engine
