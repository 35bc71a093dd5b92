#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "core/load_config.hpp"
#include "core/random.hpp"
#include "engine/platform.hpp"
#include "engine/runtime.hpp"
#include "protocol/settings.hpp"

namespace stillpeak {

// One run of the app, from start to quit: what game.hpp hands out. Only one can exist at a time.
// It asks for the first scene, which the runtime's next Update loads; its end closes the runtime.
class GameRun {
 public:
  GameRun(engine::Runtime& runtime, engine::Platform& platform, Settings settings, std::string version);
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;
  ~GameRun();

  engine::Runtime& runtime;
  engine::Platform& platform;
  const Settings settings;
  const std::string version;
  Random random;
  LoadConfig tables;
  std::map<std::type_index, std::shared_ptr<void>> state;
};

}  // namespace stillpeak
