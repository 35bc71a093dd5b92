/*
 * Turns seconds spent away into kills, and kills into experience, coins, materials and equipment.
 * SpanToCollect gives the capped seconds, OfflineIncome and PrivilegeIncome price them at their
 * own pace, and the kills and drops they count are what OfflineMaterials and a DropOrder for
 * GenerateDrops take. Nothing is kept between calls, and the player is not changed: the results
 * are returned, apart from the pieces that GenerateDrops adds to the bag.
 */
#include "combat/rules/offline.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "combat/rules/loot.hpp"
#include "core/attributes.hpp"
#include "core/item_ids.hpp"
#include "core/month_cards.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

// No collection was ever made at or before this time, so such a stamp is not a real one.
constexpr int kEarliestStamp = 1'655'972'195;
constexpr int kLongestLeadSeconds = 86'400;

// Offline drops ignore the bag's size. Left to pile up without end they would make a save too large to be
// uploaded or read back, so beyond this many they are all salvaged.
constexpr std::size_t kMostPiecesKept = 100'000;

// Indexed by the number of month cards held, so a fourth kind of card would need a fifth entry.
constexpr float kSecondsPerKillByCards[] = {2.8f, 2.8f, 2.4f, 2.2f};

// Without a card the privilege has seven grades, the first from the highest level.
constexpr int kGradeLevels[] = {351, 301, 251, 201, 151, 101, 11};
// Grade 1 thus waits 4 seconds for a kill and grade 7 waits 10.
constexpr int kGradeToSeconds = 3;

struct MaterialRow {
  std::string_view id;
  int fromLevel;
  std::string_view text;
};

// The later texts open with a comma, so the row with the lowest level must stay first. Otherwise a
// stage could skip it and get a text that starts with a comma.
constexpr MaterialRow kMaterials[] = {
    {item_id::kPetPill, 200, "获得<color=green>宠物升级丹</color>*"},
    {item_id::kManualFragment, 1000, "，获得<color=green>秘籍残页</color>*"},
    {item_id::kFashionShard, 500, "，获得<color=green>时装碎片</color>*"},
};

// From 1; 0 with a month card or below the last grade.
int PrivilegeGrade(const PlayerCopy& player) {
  if (MonthCardsHeld(player.loger) > 0) return 0;
  // The first match wins, so the levels must fall from left to right: level 260 first passes 251,
  // at index 2, and gets grade 3.
  for (int i = 0; i < std::ssize(kGradeLevels); ++i) {
    if (player.lv >= kGradeLevels[i]) return i + 1;
  }
  return 0;
}

float PrivilegeInterval(const PlayerCopy& player) {
  if (const int grade = PrivilegeGrade(player)) return static_cast<float>(grade + kGradeToSeconds);
  return kSecondsPerKillByCards[MonthCardsHeld(player.loger)];
}

int Kills(int seconds, float interval) {
  return ToInt(static_cast<float>(seconds) / interval);
}

// Clamped so that a setting out of range can give neither negative drops nor more than one
// privilege drop per kill.
int DropChance(const LogSetting2& loger) {
  return std::clamp(loger.drop, 0, kDropScale);
}

int RoundDownToTens(int level) {
  return level / 10 * 10;
}

}  // namespace

OfflineSpan SpanToCollect(const LogSetting2& loger, DateTime now) {
  // A stamp that is not real starts the span at `now`, which pays nothing instead of decades.
  const DateTime start = loger.closedTime > kEarliestStamp ? DateTime::FromUnix(loger.closedTime) : now;
  // The cap is held in minutes, so 480 allows 28,800 seconds. There is no lower bound, which lets
  // a future stamp show as a negative span.
  return {start, std::min(now.SecondsSince(start), std::int64_t{loger.maxClosed2} * 60)};
}

bool WasStampedByAWrongClock(const LogSetting2& loger, std::int64_t serverTime) {
  // A server time that is not real proves nothing, since any ordinary stamp would then seem far
  // ahead of it.
  return serverTime > kEarliestStamp && loger.closedTime - serverTime > kLongestLeadSeconds;
}

Income OfflineIncome(const PlayerCopy& player, const Monster2& stage, int seconds) {
  const int kills = Kills(seconds, VipPerksAt(player.vip).secondsPerKill);
  const std::int64_t earned = std::int64_t{stage.exp} * kills;
  // At VIP 3 this is eight times maxExp. Experience beyond it is cut off, and expOverflowed
  // reports the cut.
  const std::int64_t room = SaturatingMul(player.maxExp, StoredLevels(player));
  // Twice the scale halves the chance: a setting of 5,000 gives 0.25 pieces per kill, so 1,000
  // kills bring 250. The count is this average, without a roll.
  const float dropsPerKill = static_cast<float>(DropChance(player.loger)) / (2 * kDropScale);
  return {.kills = kills,
          .exp = std::min(earned, room),
          .lingshi = std::int64_t{stage.lingshi} * kills,
          .drops = ToInt(dropsPerKill * static_cast<float>(kills)),
          .expOverflowed = earned > room};
}

int StoredLevels(const PlayerCopy& player) {
  return SaturatingAdd(player.vip, 5);
}

Income PrivilegeIncome(const PlayerCopy& player, const Monster2& stage, int seconds) {
  const int kills = Kills(seconds, PrivilegeInterval(player));
  // Halved before the multiplication, so an odd value loses its remainder on each kill: 5
  // experience over 100 kills pays 200, not 250. Drops use the full chance here, and experience
  // has no cap.
  return {.kills = kills,
          .exp = std::int64_t{stage.exp / 2} * kills,
          .lingshi = std::int64_t{stage.lingshi / 2} * kills,
          .drops = ToInt(std::int64_t{DropChance(player.loger)} * kills / kDropScale)};
}

std::string PrivilegePaceText(const PlayerCopy& player) {
  const float interval = PrivilegeInterval(player);
  if (const int grade = PrivilegeGrade(player)) {
    return fmt::format("豹子头林充特权{}，每{}秒收获一次", grade, interval);
  }

  std::string cards;
  if (player.loger.goldCard > 0) cards += "<color=green>黄金月卡</color>";
  if (player.loger.GemCard > 0) cards += "<color=yellow>钻石月卡</color>";
  if (player.loger.MaxCard > 0) cards += "<color=red>至尊月卡</color>";
  return fmt::format("当前为{}特权，{}{}秒收获一次", cards, cards.empty() ? "" : "每", interval);
}

Materials OfflineMaterials(const LogSetting2& loger, const Monster2& stage, int kills) {
  const float factor = TenthPerCard(loger);
  Materials materials;
  for (const MaterialRow& row : kMaterials) {
    if (stage.level < row.fromLevel) continue;
    // Only whole hundreds of kills count, but a qualifying stage gives at least 1. At stage level
    // 700, 1,000 kills give 10 * (5 + 20) = 250 pet pills and 10 * (2 + 20) = 220 fashion shards
    // before the cards' factor.
    const int plain = std::max(SaturatingMul(kills / 100, (stage.level - row.fromLevel) / 100 + 20), 1);
    const int count = ToInt(factor * static_cast<float>(plain));
    materials.items.push_back({row.id, count});
    materials.text += fmt::format("{}{}", row.text, count);
  }
  if (!materials.items.empty()) {
    materials.text += fmt::format("，其中月卡加成{}%。", FormatFixed((factor - 1) * 100, 0));
  }
  return materials;
}

bool ChoosesDropLevel(const PlayerCopy& player) {
  return player.lv < 400;
}

int OfflineDropLevel(const PlayerCopy& player, const Monster2& stage) {
  if (!ChoosesDropLevel(player)) return QuickFightDropLevel(player, stage);
  // Level 237 with a setting of 50 gives 287, rounded down to 280. The stage plays no part here.
  return RoundDownToTens(SaturatingAdd(player.lv, player.loger.maxDropLv));
}

int QuickFightDropLevel(const PlayerCopy& player, const Monster2& stage) {
  const int level = std::min(SaturatingAdd(player.lv, 100), stage.level);
  // The extra 100 comes after the stage's cap and so can exceed it: level 1,050 on a stage of
  // 1,100 gets 1,200.
  return RoundDownToTens(player.lv > 1000 ? SaturatingAdd(level, 100) : level);
}

Salvage GenerateDrops(DropOrder order, const Forge& forge, std::vector<Equipment2>& bag) {
  Salvage salvage;
  for (int i = 0; i < order.count; ++i) {
    Equipment2 piece = GenerateDrop(order.level, origin::kOfflineDrop, forge);
    const bool spared = order.sparesTopQuality && piece.quality == kRedQuality;
    // A full bag outranks the sparing of red pieces. Its size includes what it held before this
    // call.
    if (bag.size() >= kMostPiecesKept || (!spared && SalvagesQuality(forge.player.loger, piece.quality))) {
      ++salvage.pieces;
      salvage.lingshi += std::int64_t{piece.quality} * piece.level;
    } else {
      bag.push_back(std::move(piece));
    }
  }
  return salvage;
}

}  // namespace stillpeak
