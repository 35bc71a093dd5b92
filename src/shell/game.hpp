#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include <fmt/core.h>

#include "engine/script.hpp"

// What every screen needs, as short calls to the single instances.
namespace stillpeak {

namespace engine {
class Platform;
class Runtime;
}  // namespace engine

class DateTime;
class LoadConfig;
class Random;
struct PlayerCopy;
struct Settings;

using engine::EndOfFrame;
using engine::Node;
using engine::Script;
using engine::ScriptType;
using engine::Seconds;
using engine::SingleInstance;
using engine::Task;
using engine::TaskOf;

engine::Runtime& Engine();
engine::Platform& Device();
const Settings& AppSettings();
std::string AppVersion();
Random& Rng();
const LoadConfig& Tables();
// Loads the game's first scene again, once the running handler has returned.
void ReloadGame();

// The live record. A login or a reset replaces its contents, never its address.
PlayerCopy& Player();
// The game clock, and its "yyyy/MM/dd" key of daily limits.
DateTime Now();
std::string Today();

Node Root();
// The node at a path below the root.
Node At(std::string_view path);

// Opens a tip and gives its dialog, or an empty node when the tip is muted or filtered.
Node ShowTip(const std::string& text);
// The same, but only its "Sure" closes it.
Node ShowFirmTip(const std::string& text);
// A tip whose "Sure" runs `action`. Dialogs stack, so the action must check price, stock and state again.
Node Confirm(const std::string& text, Node::Action action);
void ShowToast(const std::string& text);

// Recomputes the attributes and rewrites the top bar.
void RefreshTopBar();
void SaveLocally();
void SaveAndUpload();

// Switches things off for work of many steps, and puts them back however that work ends.
// Saving once afterwards is the caller's business.
class Batch {
 public:
  struct Without {
    bool saving = false;
    bool tips = false;
    bool toasts = false;
  };

  explicit Batch(Without without);
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  ~Batch();

 private:
  Without switchedOff_;
};

std::shared_ptr<void>& RunStateSlot(const std::type_info& type);

// The one T of this run of the app. It outlives a scene reload; use it in place of a static variable.
template <class T>
T& RunState() {
  std::shared_ptr<void>& slot = RunStateSlot(typeid(T));
  if (!slot) slot = std::make_shared<T>();
  return *static_cast<T*>(slot.get());
}

}  // namespace stillpeak
