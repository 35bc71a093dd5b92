/*
 * Reads, writes and swaps the save file, and turns its three blobs into the live game. ReadGame
 * and ReplaceGame both end in LoadBlobs, which sets up the player, then the knapsack lists, and
 * then checks the result. The state sits in one object for the whole run. Its copy state decides
 * whether a write must first put the present file aside: a new role, a download or damage makes a
 * copy owed, and a successful write or a fresh read of the file clears that.
 */
#include "net/player_info.hpp"

#include <cstdio>

#include "core/blob.hpp"
#include "core/date_time.hpp"
#include "core/json.hpp"
#include "core/player.hpp"
#include "core/save_repair.hpp"
#include "engine/platform.hpp"
#include "inventory/knapsack.hpp"
#include "net/rules/save_file.hpp"
#include "net/session.hpp"

namespace stillpeak {
namespace {

constexpr const char* kSaveFile = "data2.xml";
constexpr int kTwelfthSlotLevel = 60;
constexpr int kPetTabLevel = 205;

void TipDamagedBlob(int index, std::string& marks) {
  marks += 'A';
  ShowTip(fmt::format(
      "检测到存档损坏{}请尝试如下操作再来检测是否修复\n1.打1个怪\n2.出售1件装备\n3.合成1个宝石", index));
}

// Gives the first free name for a copy, such as data2.xml.damaged-1700000000, then the same with
// -2, -3 and so on. Each try starts from `path`, so the suffixes do not pile up.
std::string UnusedCopyPath(const std::string& file, const std::string& kind) {
  const std::string path = fmt::format("{}.{}-{}", file, kind, Now().ToUnix());
  std::string unused = path;
  for (int n = 2; Device().Disk().Exists(unused); ++n) unused = fmt::format("{}-{}", path, n);
  return unused;
}

}  // namespace

void EncryptionCode::DecompressStringCheck(std::string_view str, int index, std::string& chch) {
  if (!DecompressString1(str)) TipDamagedBlob(index, chch);
}

// Both limits are inclusive: the pet tab is hidden at level 204 and shown at 205. A loaded game of
// a lower level hides it again.
void ShowLevelUnlocks() {
  At("Role/RolePanle/Equipment/Equipment_11").SetActive(Player().lv >= kTwelfthSlotLevel);
  At("DownFunction/Pet").SetActive(Player().lv >= kPetTabLevel);
}

PlayerInfo& PlayerInfo::Current() {
  return RunState<PlayerInfo>();
}

// Also stores the path in `filepath`, which WriteFile, KeepCopy and ReadFile rely on, so it has to
// run before them.
std::string PlayerInfo::GetFilepath(const std::string& filename) {
  return Current().filepath = Device().Disk().DataFolder() + "/" + filename;
}

bool PlayerInfo::SavingAllowed() {
  return Current().savingAllowed_;
}

void PlayerInfo::BeginRole() {
  Current().OweCopy();
  Current().savingAllowed_ = true;
}

void PlayerInfo::AwaitLogin() {
  Current().savingAllowed_ = false;
  Current().readOtherAccount = false;
}

bool PlayerInfo::MetDamage() {
  return Current().metDamage_;
}

void PlayerInfo::SaveGame(const std::string& pl, const std::string& eq, const std::string& ba) {
  if (SavingAllowed() && !Current().readOtherAccount) Current().WriteFile(pl, eq, ba);
}

bool PlayerInfo::ReplaceGame(const std::string& pl, const std::string& eq, const std::string& ba) {
  PlayerInfo& info = Current();
  // Cleared so that a failure here tries to show its tip even if an earlier failed save has
  // already been told.
  info.failureTold_ = false;
  info.OweCopy();
  if (!info.readOtherAccount && !info.WriteFile(pl, eq, ba)) return false;
  info._player = pl;
  info.equipment = eq;
  info.bag = ba;
  info.damagedParts_.clear();
  info.LoadBlobs();
  return true;
}

bool PlayerInfo::WriteFile(const std::string& pl, const std::string& eq, const std::string& ba) {
  GetFilepath(kSaveFile);
  // The copy comes first and a failed copy stops the write, so the old file is not overwritten
  // while a copy of it is owed.
  const bool written = KeepCopy() && Device().Disk().Write(filepath, WriteSaveFile(pl, eq, ba));
  if (written) {
    copy_ = Copy::NotNeeded;
    // The file now holds what the game wrote, so damage that LoadBlobs finds in a download just
    // written makes no copy of it.
    fileIsAsRead_ = false;
    failureTold_ = false;
  } else if (!failureTold_) {
    // A batch may have tips switched off; then the next failure tries again.
    failureTold_ = static_cast<bool>(ShowTip("存档保存失败，请检查磁盘空间和存档目录的写入权限"));
  }
  return written;
}

void PlayerInfo::OweCopy() {
  // Only the idle state changes: a copy owed for damage keeps its reason, and one already kept is
  // not made twice.
  if (copy_ == Copy::NotNeeded) copy_ = Copy::OwedAsReplaced;
}

bool PlayerInfo::KeepCopy() {
  if (copy_ == Copy::NotNeeded || copy_ == Copy::Kept) return true;
  engine::Files& disk = Device().Disk();
  if (disk.Exists(filepath)) {
    const std::string path = UnusedCopyPath(filepath, copy_ == Copy::OwedAsDamaged ? "damaged" : "replaced");
    const std::optional<std::string> bytes = disk.Read(filepath);
    // A failed read or write leaves the copy owed, so the next save tries again.
    if (!bytes || !disk.Write(path, *bytes)) return false;
  }
  copy_ = Copy::Kept;
  return true;
}

bool PlayerInfo::ReadGame() {
  PlayerInfo& info = Current();
  GetFilepath(kSaveFile);
  info.damagedParts_.clear();
  if (!info.readOtherAccount && !info.ReadFile()) return false;
  info.LoadBlobs();
  return true;
}

bool PlayerInfo::ReadFile() {
  if (!Device().Disk().Exists(filepath)) {
    fmt::print(stderr, "登陆成功，但是没存档\n");
    return true;
  }
  const std::optional<std::string> bytes = Device().Disk().Read(filepath);
  if (!bytes) {
    fmt::print(stderr, "Stillpeak cannot start: {} cannot be read. It was left as it is.\n", filepath);
    return false;
  }

  const SaveFile file = ReadSaveFile(*bytes);
  bool whole = file.wellFormed;
  const auto take = [&](SavePart part, const std::optional<std::string>& blob, std::string& field) {
    // A blob that the file lacks leaves the field as it was. In a malformed file the part is
    // marked as well, since an older value left in the field could still pass CheckData.
    field = blob.value_or(field);
    if (!blob.value_or("").empty()) return;
    whole = false;  // even an empty list is written as a blob
    if (!file.wellFormed) damagedParts_.insert(part);
  };
  take(SavePart::Player, file.player, _player);
  take(SavePart::Equipment, file.equipment, equipment);
  take(SavePart::Bag, file.bag, bag);
  // This and the next line must precede NoteDamage, which makes no copy when one is already kept
  // or when the file is not as read.
  copy_ = Copy::NotNeeded;
  fileIsAsRead_ = true;
  if (!whole) NoteDamage();
  return true;
}

void PlayerInfo::LoadBlobs() {
  const std::optional<std::string> text = EncryptionCode::DecompressString1(_player);
  std::optional<PlayerCopy> player = FromJson<PlayerCopy>(text.value_or(""));
  // A blob that cannot be decoded gives no text and counts as damage, as does text that is no
  // valid record. An empty text is not reported and simply leads to a new character.
  if (!player && text != "") ReportBadRecord(SavePart::Player);

  Knapsack2& knapsack = *Knapsack2::instance;
  if (player) {
    Player() = std::move(*player);
    Repair(Player(), Rng());
  } else {
    knapsack.InitNewGame(Knapsack2::kKeepLogin);
  }
  Player().hp = Player().maxHpAtt;
  knapsack.InitEquipmentList();
  knapsack.InitItemList();
  savingAllowed_ = true;
  // Runs after the list loaders, so that parts they hand to ReportBadRecord are counted too.
  CheckData(false);
  ShowLevelUnlocks();
}

void PlayerInfo::ReportBadRecord(SavePart part) {
  Current().damagedParts_.insert(part);
  Current().NoteDamage();
}

void PlayerInfo::NoteDamage() {
  metDamage_ = true;
  if (readOtherAccount || !fileIsAsRead_ || copy_ == Copy::Kept) return;
  copy_ = Copy::OwedAsDamaged;
  // The result can be ignored: after a failure the copy stays owed, and WriteFile tries again
  // before it overwrites the file.
  KeepCopy();
}

// Each damaged part adds one mark, so two bad parts give "AA" and the closing tip says 2. A part
// in damagedParts_ is not decompressed again, because its blob may decode well although a record
// in it was bad.
void PlayerInfo::CheckData(bool ttip) {
  const PlayerInfo& info = Current();
  std::string marks;
  const auto check = [&](SavePart part, const std::string& blob) {
    if (info.damagedParts_.contains(part)) {
      TipDamagedBlob(static_cast<int>(part), marks);
    } else {
      EncryptionCode::DecompressStringCheck(blob, static_cast<int>(part), marks);
    }
  };
  check(SavePart::Player, info._player);
  check(SavePart::Bag, info.bag);
  check(SavePart::Equipment, info.equipment);
  if (!marks.empty()) {
    ShowTip(fmt::format("存档异常{}请联系群主解决\n1级表示1个错误", marks.size()));
  } else if (ttip) {
    ShowTip("当前存档正常\n不存在坏档情况");
  }
}

}  // namespace stillpeak
