/*
 * Saves the game locally and, when asked, to the server, loads the two lists back from their
 * blobs, and starts a new game. Everything that is saved passes through one gate, made of the save
 * flag and PlayerInfo's permission. Loading repairs each piece of equipment and has the item
 * counts examined against the player's log, so the player must be in place before the items are
 * loaded.
 */
#include <cstdio>
#include <utility>

#include "core/player.hpp"
#include "core/save_repair.hpp"
#include "inventory/knapsack.hpp"
#include "inventory/rules/save_blobs.hpp"
#include "net/login_role.hpp"
#include "net/player_info.hpp"
#include "net/rules/nick.hpp"
#include "net/stored_login.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

constexpr int kUploadsFromLevel = 20;

void LogInEditor(const char* line) {
  if (HelloBmob2::IsEditorVersion()) fmt::print(stderr, "{}\n", line);
}

template <class Record>
std::vector<Record> LoadList(const std::string& blob, SavePart part) {
  std::optional<DecodedList<Record>> list = DecodeList<Record>(blob);
  // A damaged blob gives an empty list, a partly damaged one the records that survived. Both are
  // reported.
  if (!list || list->lostRecords) PlayerInfo::ReportBadRecord(part);
  if (!list) return {};
  return std::move(list->records);
}

}  // namespace

void Knapsack2::SaveGame(bool cloud) {
  if (!save || !PlayerInfo::SavingAllowed()) return LogInEditor("不保存");
  LogInEditor(cloud ? "保存云存档" : "保存成功");

  Player().Save();
  SaveBlobs blobs = encoder_->Encode(Player(), *this);
  PlayerInfo::SaveGame(blobs.player, blobs.equipment, blobs.bag);

  // In the editor a cloud save goes out only if savetest was set beforehand. One request uses it
  // up, even if the level check below then stops the upload.
  if (!cloud || (HelloBmob2::IsEditorVersion() && savetest == 0)) return;
  savetest = 0;
  if (Player().lv < kUploadsFromLevel) return;
  // The blobs are given away here, so the local save has to come first.
  LoginRole::instance->UpdatePlayerToServer(std::move(blobs.player), std::move(blobs.equipment),
                                            std::move(blobs.bag));
}

void Knapsack2::InitEquipmentList() {
  equipmentlist = LoadList<Equipment2>(PlayerInfo::Current().equipment, SavePart::Equipment);
  for (Equipment2& piece : equipmentlist) Repair(piece);
}

void Knapsack2::InitItemList() {
  itemlist = LoadList<Item2>(PlayerInfo::Current().bag, SavePart::Bag);
  NoteTamperedCounts(itemlist, Player().loger);
}

void Knapsack2::InitNewGame(const std::string& pas) {
  PlayerInfo::GetFilepath("data2.xml");
  itemlist.clear();
  equipmentlist.clear();

  PlayerCopy& player = Player();
  // Assigned through the reference, so the shared player itself is reset and nothing of the former
  // game stays in it.
  player = PlayerCopy();
  player.Init();
  GiveNick(player, HelloBmob2::GetNick());
  if (pas != kKeepLogin) StoreLogin(pas);

  // Must be set before SaveGame, which otherwise returns without writing the new game.
  save = true;
  PlayerInfo::BeginRole();
  SaveGame(false);
  player.hp = player.maxHpAtt;
  UIManager2::instance->SelectionDownFunction("Fight");
  HelloBmob2::instance->ChangeIcon();
}

}  // namespace stillpeak
