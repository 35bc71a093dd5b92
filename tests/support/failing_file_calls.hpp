#pragma once

#include <cerrno>
#include <climits>
#include <utility>

#include "desktop/data_folder.hpp"

namespace stillpeak {

// Real file calls, of which one can be made to fail. Writes are short, as they may be on any disk.
class FailingFileCalls : public desktop::FileCalls {
 public:
  // The call after the next `calls` fails.
  void FailAfter(int calls) { left_ = calls; }
  // After the next `calls`, the disk has room for a few more bytes and then for none.
  void FillUpAfter(int calls) { fullAt_ = calls_ + calls; }
  bool HasFailed() const { return left_ == -1; }
  void Mend() {
    left_ = kNever;
    fullAt_ = INT_MAX;
    room_ = kLastRoom;
  }
  int Calls() const { return calls_; }

  int Open(const std::string& path, int flags) override {
    return Fails() ? -1 : FileCalls::Open(path, flags);
  }
  long Read(int file, char* buffer, std::size_t size) override {
    return Fails() ? -1 : FileCalls::Read(file, buffer, size);
  }
  long Write(int file, std::string_view bytes) override {
    if (Fails()) return -1;
    if (calls_ <= fullAt_) return FileCalls::Write(file, bytes.substr(0, kLongestWrite));
    if (room_ > 0) return FileCalls::Write(file, bytes.substr(0, std::exchange(room_, 0)));
    errno = ENOSPC;
    return -1;
  }
  int Sync(int) override { return Fails() ? -1 : 0; }
  int Close(int file) override { return FileCalls::Close(file) != 0 || Fails() ? -1 : 0; }
  int Rename(const std::string& from, const std::string& to) override {
    return Fails() ? -1 : FileCalls::Rename(from, to);
  }

 private:
  static constexpr int kNever = -2;
  static constexpr std::size_t kLongestWrite = 4096;
  static constexpr std::size_t kLastRoom = 10;

  bool Fails() {
    ++calls_;
    if (left_ < 0 || left_-- > 0) return false;
    errno = EIO;
    return true;
  }

  int calls_ = 0;
  int left_ = kNever;
  int fullAt_ = INT_MAX;
  std::size_t room_ = kLastRoom;
};

}  // namespace stillpeak
