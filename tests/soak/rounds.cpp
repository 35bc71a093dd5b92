/*
 * Runs seeded rounds under a watchdog and adds up figures that are printed after the tests.
 * Environment variables choose the number of rounds and the first seed.
 */
#include "soak/rounds.hpp"

#include <csignal>
#include <cstdlib>
#include <map>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/text.hpp"

namespace stillpeak {
namespace {

constexpr unsigned kPatienceSeconds = 180;

struct Tallies : testing::Environment {
  void TearDown() override {
    for (const auto& [what, count] : counts) fmt::print("tally: {} {}\n", count, what);
  }

  std::map<std::string, std::int64_t> counts;
};

// GoogleTest owns the registered environment and deletes it, so this pointer must not.
auto* const tallies = static_cast<Tallies*>(testing::AddGlobalTestEnvironment(new Tallies));

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

int Effort::Count() const {
  return Variable("STILLPEAK_SOAK").empty() ? brief : full;
}

void ForEachRound(Effort rounds, const std::function<void(Random&)>& round) {
  const std::int64_t first = ParseInt(Variable("STILLPEAK_SOAK_SEED")).value_or(1);
  // From seed 7, five rounds use the seeds 7 to 11.
  for (std::int64_t seed = first; seed < first + rounds.Count(); ++seed) {
    fmt::print(stderr, "seed {}\n", seed);
    SCOPED_TRACE(fmt::format("STILLPEAK_SOAK_SEED={}", seed));
    FeedWatchdog();
    Random random(seed);
    try {
      round(random);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
  // Disarms the watchdog, so that it cannot abort whatever runs after the last round.
  alarm(0);
}

void FeedWatchdog() {
  std::signal(SIGALRM, [](int) { std::abort(); });
  // A new alarm replaces the pending one, so each call grants the full 180 seconds.
  alarm(kPatienceSeconds);
}

void Tally(const std::string& what, std::int64_t count) {
  tallies->counts[what] += count;
}

}  // namespace stillpeak
