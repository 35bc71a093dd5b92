#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform.hpp"

namespace stillpeak::desktop {

// The system calls behind reading and writing a file, each of which a test can make fail.
// They give what their namesakes give.
class FileCalls {
 public:
  virtual ~FileCalls() = default;

  virtual int Open(const std::string& path, int flags);
  virtual long Read(int file, char* buffer, std::size_t size);
  virtual long Write(int file, std::string_view bytes);
  virtual int Sync(int file);
  virtual int Close(int file);
  virtual int Rename(const std::string& from, const std::string& to);

  static FileCalls& Real();
};

// The game's folder, locked against a second game for as long as this lives. Only their owner can read
// the files that it writes.
class LockedDataFolder : public engine::Files {
 public:
  // Creates the folder if need be. Throws std::runtime_error when it cannot, or another game has it.
  explicit LockedDataFolder(const std::filesystem::path& folder, FileCalls& calls = FileCalls::Real());
  LockedDataFolder(const LockedDataFolder&) = delete;
  LockedDataFolder& operator=(const LockedDataFolder&) = delete;
  ~LockedDataFolder() override;

  std::string DataFolder() const override { return folder_; }
  bool Exists(const std::string& path) const override;
  std::optional<std::string> Read(const std::string& path) const override;
  // When only the last step fails, the sync of the folder, the file is new and whole but a power cut
  // could still bring the old one back; that too is reported as a failure.
  bool Write(const std::string& path, const std::string& bytes) override;

 private:
  bool WriteSynced(const std::string& path, std::string_view bytes);
  bool SyncFolder(const std::string& folder);

  std::string folder_;
  FileCalls& calls_;
  int lock_ = -1;
};

// $XDG_DATA_HOME/stillpeak, or else ~/.local/share/stillpeak.
std::filesystem::path DefaultDataFolder();

}  // namespace stillpeak::desktop
