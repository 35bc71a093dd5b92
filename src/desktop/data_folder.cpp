/*
 * Reads and replaces whole files for the game, and holds a lock on its data folder. A write goes
 * to a neighbouring temporary file, which is synced, renamed over the target and followed by a
 * sync of the folder, so the target holds either the old or the new content. Reads and writes go
 * through the FileCalls passed in, while the lock is opened with the real ones.
 */
#include "desktop/data_folder.hpp"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace stillpeak::desktop {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

// Signals such as Ctrl-C interrupt a call without anything being wrong.
template <class Call>
long Uninterrupted(Call call) {
  long result = 0;
  do {
    // A leftover EINTR would otherwise repeat a call that failed without setting errno.
    errno = 0;
    result = call();
  } while (result < 0 && errno == EINTR);
  return result;
}

}  // namespace

int FileCalls::Open(const std::string& path, int flags) {
  // O_CLOEXEC matters for the lock too: a child process that inherited the descriptor could keep
  // the flock after the game ends. The mode counts only when O_CREAT makes a file.
  return open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly);
}

long FileCalls::Read(int file, char* buffer, std::size_t size) {
  return read(file, buffer, size);
}

long FileCalls::Write(int file, std::string_view bytes) {
  return write(file, bytes.data(), bytes.size());
}

int FileCalls::Sync(int file) {
  return fsync(file);
}

int FileCalls::Close(int file) {
  return close(file);
}

int FileCalls::Rename(const std::string& from, const std::string& to) {
  return rename(from.c_str(), to.c_str());
}

FileCalls& FileCalls::Real() {
  static FileCalls calls;
  return calls;
}

LockedDataFolder::LockedDataFolder(const fs::path& folder, FileCalls& calls) : calls_(calls) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) folder_ = fs::canonical(folder, error).string();
  if (!error) lock_ = FileCalls::Real().Open(folder_ + "/lock", O_RDWR | O_CREAT);
  if (lock_ < 0) {
    const std::string cause = error ? error.message() : std::strerror(errno);
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), cause));
  }
  // Only EWOULDBLOCK, the sign of another holder, stops the game; other flock errors are passed
  // over. The destructor does not run after a throw here, so lock_ is closed by hand.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock_);
    throw std::runtime_error(fmt::format(
        "another game is already running on the data folder {}; close it, or choose another with --data-dir",
        folder_));
  }
}

LockedDataFolder::~LockedDataFolder() {
  close(lock_);
}

bool LockedDataFolder::Exists(const std::string& path) const {
  // A file that cannot even be looked at must not pass for a missing one, which may be written over.
  std::error_code error;
  return fs::exists(path, error) || error;
}

// An empty file gives an empty string; nullopt means that opening or some read failed, and bytes
// gathered before the failure are dropped.
std::optional<std::string> LockedDataFolder::Read(const std::string& path) const {
  const int file = calls_.Open(path, O_RDONLY);
  if (file < 0) return std::nullopt;
  std::string bytes;
  std::array<char, 1 << 16> buffer;
  long count = 0;
  while ((count = Uninterrupted([&] { return calls_.Read(file, buffer.data(), buffer.size()); })) > 0) {
    bytes.append(buffer.data(), count);
  }
  calls_.Close(file);
  if (count < 0) return std::nullopt;
  return bytes;
}

bool LockedDataFolder::Write(const std::string& path, const std::string& bytes) {
  std::error_code ignored;
  const std::string folder = fs::absolute(path, ignored).lexically_normal().parent_path().string();
  // Missing folders are made only below the data folder; elsewhere they make the open fail.
  if (folder.starts_with(folder_ + "/")) fs::create_directories(folder, ignored);

  const std::string temporary = path + ".new";
  if (WriteSynced(temporary, bytes) && calls_.Rename(temporary, path) == 0) return SyncFolder(folder);
  unlink(temporary.c_str());
  return false;
}

bool LockedDataFolder::WriteSynced(const std::string& path, std::string_view bytes) {
  // A symbolic link under the temporary name makes the open fail instead of sending the bytes to
  // its target.
  const int file = calls_.Open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (file < 0) return false;
  while (!bytes.empty()) {
    const long count = Uninterrupted([&] { return calls_.Write(file, bytes); });
    if (count <= 0) break;
    bytes.remove_prefix(count);
  }
  const bool written = bytes.empty() && Uninterrupted([&] { return calls_.Sync(file); }) == 0;
  // Close comes first in the test so that the file is closed even after a failed write.
  return calls_.Close(file) == 0 && written;
}

bool LockedDataFolder::SyncFolder(const std::string& folder) {
  const int file = calls_.Open(folder, O_RDONLY | O_DIRECTORY);
  if (file < 0) return false;
  // Some file systems have no way to sync a folder.
  const bool synced = Uninterrupted([&] { return calls_.Sync(file); }) == 0 || errno == EINVAL;
  calls_.Close(file);
  return synced;
}

fs::path DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return fs::path(data) / "stillpeak";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("HOME is not set; name a data folder with --data-dir");
  return fs::path(home) / ".local/share/stillpeak";
}

}  // namespace stillpeak::desktop
