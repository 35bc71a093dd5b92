/*
 * Clamps what a save holds into bounded ranges and brings stored item data in line with the
 * catalogue. Repair for a player runs the level and luck helpers, then limits the stages and some
 * single values, and passes each worn piece to the Repair for equipment. Noting tampered counts
 * and refreshing from the catalogue are separate entry points that Repair does not call.
 */
#include "core/save_repair.hpp"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "core/lists.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"

namespace stillpeak {
namespace {

// Far beyond every table, yet small enough to be multiplied by a price.
constexpr int kHighestLevel = 100'000;
constexpr int kHighestStage = 9'999'999;
// Leaves eight entries after the cursor in a table of 1008.
constexpr int kLastLuckCursor = 999;
constexpr std::size_t kLuckTableSize = 1008;

void Limit(int& value, int lowest = 0, int highest = kHighestLevel) {
  value = std::clamp(value, lowest, highest);
}

void LimitAll(std::span<int> values) {
  for (int& value : values) Limit(value);
}

void RepairLevels(PlayerCopy& p) {
  // The character's level starts at 1; the other levels here may be 0.
  Limit(p.lv, 1);
  for (int* level : {&p.vip, &p.jatt.jjLv, &p.QuenchedBody, &p.junxie, &p.rongyuLV, &p.jobQuality,
                     &p.pet.level, &p.qinglong.LV, &p.baihu.LV, &p.gemBless, &p.gemGongMing, &p.lingshouLV,
                     &p.loger.chibangLV, &p.loger.maxDropLv, &p.loger.quickFight}) {
    Limit(*level);
  }
  LimitAll(p.strongList);
  LimitAll(p.heart);
  LimitAll(p.skillMoreLv);
  LimitAll(p.loger.modelLv3);
  for (EquipShenZhuang& piece : p.shenZhuang) Limit(piece.lv);
  for (SkillBar* bar : {&p.skilllist, &p.skilllistLV, &p.skilllistCopy, &p.skilllistBOSS, &p.skilllistMJ,
                        &p.skilllistOther}) {
    for (SkillInfo& skill : *bar) Limit(skill.level);
  }
}

void RepairLuck(PlayerCopy& player, Random& random) {
  Limit(player.foindex, 0, kLastLuckCursor);
  LimitAll(player.strongIndex2);
  LimitAll(player.strongTG2);
  LimitAll(player.strongZF2);
  if (player.fo.size() >= kLuckTableSize) return;
  // Copied before the redraw so that the saved luck survives: with 600 saved entries, 0 to 599 are
  // put back and only the later ones stay as drawn. The redrawn table must be at least as long as
  // the saved one, or the copy would run past its end.
  const std::vector<int> kept = player.fo;
  player.NewMethodFO(random);
  std::ranges::copy(kept, player.fo.begin());
}

void RefreshItem(Item2& item, const Item2& row) {
  const bool isGem = row.bigType == "宝石";
  // Gems take the catalogue's text and name each time, other items only when their introduction
  // differs.
  if (isGem || item.introduce != row.introduce) {
    item.introduce = row.introduce;
    item.nick = row.nick;
  }
  if (isGem) {
    item.att = row.att;
    item.smallType = row.smallType;
  }
}

void RefreshSockets(GemStone2& sockets, const LoadConfig& tables) {
  constexpr std::size_t kGemIdLength = 5;
  for (int i = 0; i < kSocketCount; ++i) {
    const Item2* row = tables.FindItem(sockets.Id(i));
    // An empty socket holds "0", which fails the length test, so its value is left alone. So is
    // that of a gem the catalogue does not know.
    if (row && row->id.size() == kGemIdLength) sockets.Att(i) = row->att;
  }
}

}  // namespace

void Repair(PlayerCopy& player, Random& random) {
  RepairLevels(player);
  RepairLuck(player, random);
  for (int* stage :
       {&player.normalLV, &player.copyLV, &player.bossLV, &player.mijingLV, &player.autoMapBattle}) {
    Limit(*stage, 0, kHighestStage);
  }
  // Fights divide by the period.
  if (player.jdfy <= 0) player.jdfy = 99;
  // Keeps the double within a float's range, so that converting it to float cannot overflow.
  constexpr double kLargestFloat = std::numeric_limits<float>::max();
  player.loger.reducelingshi = std::clamp(player.loger.reducelingshi, -kLargestFloat, kLargestFloat);
  for (Equipment2& piece : player.equipList) Repair(piece);
}

void Repair(Equipment2& piece) {
  Limit(piece.level);
  Limit(piece.lvReduce);
  Limit(piece.zhuling);
  Limit(piece.quality);
  Limit(piece.star, 0, kMaxStars);
}

void NoteTamperedCounts(std::span<const Item2> items, LogSetting2& log) {
  for (const Item2& item : items) {
    if (!item.CountMatchesDigest()) AddOnce(log.modllist, fmt::format("{}*{}", item.id, item.count));
  }
}

void RefreshFromCatalogue(PlayerCopy& player, std::span<Item2> items, const LoadConfig& tables) {
  // The flag is cleared before the work, so a second call returns here.
  if (player.loger.fresh == 0) return;
  player.loger.fresh = 0;
  for (Item2& item : items) {
    if (const Item2* row = tables.FindItem(item.id)) RefreshItem(item, *row);
  }
  for (GemStone2& sockets : player.gemList) RefreshSockets(sockets, tables);
}

}  // namespace stillpeak
