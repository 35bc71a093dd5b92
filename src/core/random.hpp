#pragma once

#include <cstdint>

namespace stillpeak {

// The source of every chance in the game. A seed gives the same draws on every machine; tests override
// the draws to script them.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}
  virtual ~Random() = default;

  // Uniform in [min, end); min when the range is empty.
  virtual int Int(int min, int end);
  // Uniform in [min, max], both ends included.
  virtual float Float(float min, float max);

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace stillpeak
