#pragma once

#include <deque>
#include <utility>

#include <gtest/gtest.h>

#include "core/random.hpp"

namespace stillpeak {

// Hands out the given draws in order, then goes on as a seeded source. A scripted draw outside the
// range asked for fails the test.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::deque<int> ints = {}, std::deque<float> floats = {})
      : ints(std::move(ints)), floats(std::move(floats)) {}

  int Int(int min, int end) override {
    if (ints.empty()) return Random::Int(min, end);
    const int draw = Pop(ints);
    EXPECT_TRUE(draw >= min && draw < end) << draw << " is outside [" << min << ", " << end << ")";
    return draw;
  }

  float Float(float min, float max) override {
    if (floats.empty()) return Random::Float(min, max);
    const float draw = Pop(floats);
    EXPECT_TRUE(draw >= min && draw <= max) << draw << " is outside [" << min << ", " << max << "]";
    return draw;
  }

  std::deque<int> ints;
  std::deque<float> floats;

 private:
  template <class T>
  static T Pop(std::deque<T>& draws) {
    const T draw = draws.front();
    draws.pop_front();
    return draw;
  }
};

}  // namespace stillpeak
