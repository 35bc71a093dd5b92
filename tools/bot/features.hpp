#pragma once

#include <span>

namespace stillpeak {
struct PlayerCopy;
}

namespace stillpeak::bot {

// Something a player can do, and the trace that doing it leaves in the record.
struct Feature {
  const char* name;
  bool (*wasUsed)(const PlayerCopy& player);
};

// All that open by level 1000 and have an effect.
std::span<const Feature> Features();

}  // namespace stillpeak::bot
