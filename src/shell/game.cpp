/*
 * Publishes one GameRun through a file-level pointer and turns short calls from the rest of the
 * game into calls on it or on the scene's single instances. The constructor sets the pointer
 * before it asks for the scene, and the destructor clears it last; outside that span the accessors
 * would follow a null pointer. Batch holds down the flags that let saving, tips and toasts
 * through.
 */
#include "shell/game.hpp"

#include <stdexcept>

#include "combat/start_battle.hpp"
#include "inventory/knapsack.hpp"
#include "net/login_role.hpp"
#include "shell/game_run.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

constexpr char kGameScene[] = "EndLessBattle";

GameRun* run = nullptr;

}  // namespace

GameRun::GameRun(engine::Runtime& runtime, engine::Platform& platform, Settings settings, std::string version)
    : runtime(runtime),
      platform(platform),
      settings(std::move(settings)),
      version(std::move(version)),
      random(platform.RandomSeed()),
      tables(ReadPackedResource) {
  // Throwing here leaves run at the older GameRun, because the destructor of a half-built object
  // does not run.
  if (run) throw std::logic_error("a game is already running in this process");
  run = this;
  LoadConfig::instance = &tables;
  ReloadGame();
}

GameRun::~GameRun() {
  // Closed first, so that code running during the close can still reach run and the tables.
  runtime.Close();
  LoadConfig::instance = nullptr;
  run = nullptr;
}

engine::Runtime& Engine() {
  return run->runtime;
}

engine::Platform& Device() {
  return run->platform;
}

const Settings& AppSettings() {
  return run->settings;
}

std::string AppVersion() {
  return run->version;
}

Random& Rng() {
  return run->random;
}

const LoadConfig& Tables() {
  return run->tables;
}

void ReloadGame() {
  Engine().LoadScene(kGameScene);
}

// The lookup adds an empty slot for a type asked for the first time, which RunState then fills. A
// std::map does not move its nodes, so the returned reference survives later insertions.
std::shared_ptr<void>& RunStateSlot(const std::type_info& type) {
  return run->state[type];
}

PlayerCopy& Player() {
  return StartBattle2::instance->player;
}

DateTime Now() {
  return LoginRole::instance->nowtime;
}

std::string Today() {
  return Now().DayKey();
}

Node Root() {
  return Engine().Root();
}

Node At(std::string_view path) {
  return Root().Find(path);
}

Node ShowTip(const std::string& text) {
  return HelloBmob2::instance->ShowTip(text);
}

Node ShowFirmTip(const std::string& text) {
  return HelloBmob2::instance->ShowTip(text, /*clickExit=*/false);
}

Node Confirm(const std::string& text, Node::Action action) {
  const Node dialog = ShowTip(text);
  dialog.Find("Sure").OnClick(std::move(action));
  return dialog;
}

void ShowToast(const std::string& text) {
  HelloBmob2::instance->ShowToast(text);
}

void RefreshTopBar() {
  UIManager2::instance->UpdateTopUI();
}

void SaveLocally() {
  Knapsack2::instance->SaveGame(/*cloud=*/false);
}

void SaveAndUpload() {
  Knapsack2::instance->SaveGame(/*cloud=*/true);
}

// Only what was on is put back, so batches can nest.
Batch::Batch(Without without)
    : switchedOff_{without.saving && std::exchange(Knapsack2::instance->save, false),
                   without.tips && std::exchange(HelloBmob2::instance->isShowtip, false),
                   without.toasts && std::exchange(HelloBmob2::instance->isShowtoast, false)} {}

// An inner Batch that finds save already false records false and leaves it off; the outer one
// turns it on again.
Batch::~Batch() {
  if (!Root()) return;  // the scene is being taken down
  if (switchedOff_.saving) Knapsack2::instance->save = true;
  if (switchedOff_.tips) HelloBmob2::instance->isShowtip = true;
  if (switchedOff_.toasts) HelloBmob2::instance->isShowtoast = true;
}

}  // namespace stillpeak
