#pragma once

#include <cstdint>

// Simple tests for tampering. None may trip on honest play, and none leads to a loss of data.
namespace stillpeak {

struct LMNotice;
struct PlayerCopy;

// Whether a value keeps to one of the notice's limits. A limit of 0 or less is none.
bool KeepsTo(std::int64_t value, std::int64_t limit);
// Whether level, combat power and K coins keep to theirs.
bool IsPlausible(const PlayerCopy& player, const LMNotice& notice);

// Compares the device's run time with the server's clock over every eleven syncs.
class ClockWatch {
 public:
  // True when this sync ends a span in which the device ran much faster than the server.
  // A device that slept only ever runs slower.
  bool RunsFast(double runTime, std::int64_t serverTime);

 private:
  int syncs_ = 0;
  double spanRunTime_ = 0;
  std::int64_t spanServerTime_ = 0;
};

}  // namespace stillpeak
