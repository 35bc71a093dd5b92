/*
 * Decides how a try to enhance a slot ends and applies the result to the slot's level.
 * EnhancementCeiling tells beforehand whether a try is open at all; TryEnhancement then draws
 * luck, counts the try, compares luck with the chance and leaves a failure to JudgeFailure. The
 * pity value is derived from the spending log and passed in with the try, and it can save a level
 * either together with luck or by its sheer size.
 */
#include "inventory/rules/enhancement.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

#include <fmt/core.h>

#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "inventory/rules/blessing_items.hpp"

namespace stillpeak {
namespace {

constexpr int kOrdinaryCap = 90;
constexpr int kFirstSafeLevel = 30;
constexpr int kSafeLevelStep = 4;

// The character level that opens the try at `level`.
int CharacterLevelFor(int level) {
  // The division drops the last digit, so levels 50 to 59 need 1000, 60 to 69 need 1100 and 100
  // needs 1500.
  if (level >= 50) return level / 10 * 100 + 500;
  if (level >= 40) return 800;
  return level >= 30 ? 600 : 0;
}

// The gates count every character past level 350 as one of at least 1800.
int GateLevel(int characterLevel) {
  // As the highest gate up to level 100 is 1500, a character of level 351 already passes them all,
  // while one of level 350 is still measured by its real level.
  return characterLevel > 350 ? std::max(characterLevel, 1800) : characterLevel;
}

// The pity value that a player with these levels must have for luck to soften a failure.
std::int64_t PityNeededForLuck(const PlayerCopy& player) {
  constexpr std::int64_t kMillion = 1'000'000;
  // Above this sum of all slots' levels, so many millions.
  constexpr std::pair<int, int> kSteps[] = {
      {1220, 2490}, {1180, 2380}, {1140, 2270}, {1100, 2160}, {1060, 2050}, {1020, 1940}, {980, 1830},
      {940, 1720},  {900, 1610},  {860, 1500},  {820, 1390},  {780, 1280},  {740, 1170},  {700, 1060},
      {660, 950},   {620, 840},   {580, 680},   {540, 570},   {500, 460},   {460, 400},   {420, 340},
      {380, 280},   {340, 240},   {300, 200},   {250, 50}};
  const auto sum = std::accumulate(player.strongList.begin(), player.strongList.end(), std::int64_t{0});
  // The steps must stay in descending order, because the first one exceeded decides. A sum of 1000
  // skips 1020 and stops at 980, for 1830 million; a sum of 250 or less needs nothing.
  for (const auto& [above, millions] : kSteps) {
    if (sum > above) return millions * kMillion;
  }
  return 0;
}

// These values of a blessing item's `useMax` are chances; any other is a level.
bool GrantsLevel(int useMax) {
  // A blessing item with a new fixed chance must be added here. Otherwise its `useMax` would pass
  // for a level and be clamped to the highest one.
  return useMax != 0 && useMax != 300 && useMax != 5000 && useMax != kCertain;
}

QiangHua& StatisticsAt(PlayerCopy& player, int level) {
  constexpr int kFirstBandLevel = kFirstSafeLevel + kSafeLevelStep;
  if (level < kFirstSafeLevel) return player.loger.qh0;
  if (level < kFirstBandLevel) return player.loger.qh30;
  std::vector<QiangHua*> lqq;  // one record for every four levels
  player.ADDLQQ(lqq);
  // Levels 34 to 37 use the first record and 38 to 41 the second; levels beyond the list share the
  // last. The list must hold at least one record.
  return *lqq[std::min<std::size_t>((level - kFirstBandLevel) / kSafeLevelStep, lqq.size() - 1)];
}

void CountTry(QiangHua& statistics, std::string_view blessing) {
  AddTo(statistics.QH, 1);
  if (blessing == item_id::kBlessingStone) AddTo(statistics.ZF, 1);
  if (blessing == item_id::kTianGangStone) AddTo(statistics.TG, 1);
}

EnhanceOutcome JudgeFailure(const PlayerCopy& player, const EnhanceTry& attempt, int luck) {
  const int level = player.strongList[attempt.slot];
  // The order of these checks decides which reason the player is told when several apply. It also
  // means that the dearer guards are reported only where the simpler ones did not help.
  if (level < kDropsFromLevel) return EnhanceOutcome::TooLowToDrop;
  if (!DropGuardName(attempt.blessing).empty()) return EnhanceOutcome::KeptByBlessing;
  // Two out of three luck values qualify, those that leave a remainder, and only with enough pity.
  if (luck % 3 != 0 && attempt.pity >= PityNeededForLuck(player)) return EnhanceOutcome::KeptByLuck;
  if (IsSafeLevel(level)) return EnhanceOutcome::KeptAtSafeLevel;
  if (PityPreventsDrops(attempt.pity, level)) return EnhanceOutcome::KeptByPity;
  return EnhanceOutcome::Dropped;
}

}  // namespace

std::optional<std::string> EnhancementCeiling(int characterLevel, int level, std::string_view blessing) {
  constexpr char kReached[] = "<color=red>恭喜你！强化等级已达上限</color>";
  const int gate = GateLevel(characterLevel);
  // The lowest gate still shut is the one to name.
  for (const int needed : {CharacterLevelFor(std::min(level, 30)), CharacterLevelFor(std::min(level, 40)),
                           CharacterLevelFor(level)}) {
    // A character of level 300 at slot level 45 is told 600, not 800, because the gate of level 30
    // is checked first.
    if (gate < needed) return fmt::format("{}\n角色{}级开放更高的强化等级", kReached, needed);
  }
  // From the ordinary cap on, only the super stone leads further, up to the highest level.
  if (level >= (blessing == item_id::kSuperStone ? kHighestEnhancement : kOrdinaryCap)) return kReached;
  return std::nullopt;
}

std::int64_t PityValue(const PlayerCopy& player) {
  constexpr std::pair<std::string_view, std::int64_t> kWorth[] = {
      {"强化石", 10'000}, {"祝福石", 300'000}, {"天罡石", 100'000}};
  std::int64_t pity = 0;
  for (const LogPropReduce& spent : player.logreduce) {
    for (const auto& [nick, worth] : kWorth) {
      // Three stones spent are logged as -3, so the negated worth of 10'000 adds 30'000.
      if (spent.nick == nick) AddTo(pity, spent.count * -worth);  // the log counts downward
    }
  }
  return pity;
}

bool PityPreventsDrops(std::int64_t pity, int level) {
  constexpr std::int64_t kAboveByThirtyLevels[] = {250'000'000, 1'300'000'000, 2'100'000'000, 3'000'000'000};
  // Levels 0 to 29 use the first limit, 30 to 59 the second, 60 to 89 the third and higher ones
  // the last. Pity must exceed the limit, not just equal it.
  return pity > kAboveByThirtyLevels[std::clamp(level / 30, 0, 3)];
}

bool IsSafeLevel(int level) {
  return level >= kFirstSafeLevel && (level - kFirstSafeLevel) % kSafeLevelStep == 0;
}

int LevelOnSuccess(int level, int useMax) {
  // A `useMax` of 40 leads to level 40, but 5000 is a chance and leads one level up.
  return std::clamp(GrantsLevel(useMax) ? useMax : level + 1, 0, kHighestEnhancement);
}

EnhanceOutcome TryEnhancement(PlayerCopy& player, const EnhanceTry& attempt, const Table& rates) {
  int& level = player.strongList[attempt.slot];
  // Luck is drawn before the talisman branch, so a granted level uses up a draw as well.
  const int luck = player.GetFOFO(attempt.slot, attempt.blessing);
  if (GrantsLevel(attempt.useMax)) {
    level = LevelOnSuccess(level, attempt.useMax);
    return EnhanceOutcome::Granted;
  }

  // Counting comes before the level changes, so the try is booked in the band where it began.
  // Talismans have returned by now and are not counted.
  CountTry(StatisticsAt(player, level), attempt.blessing);
  CountTry(player.loger.qhALL, attempt.blessing);
  // Values of `useMax` that mean a level are gone by here, so anything but 0 is a chance. A chance
  // of 3500 succeeds with a luck of 3499 and fails with 3500.
  const int chance = attempt.useMax != 0 ? attempt.useMax : EnhanceChance(level, attempt.blessing, rates);
  const EnhanceOutcome outcome = luck < chance ? EnhanceOutcome::Raised : JudgeFailure(player, attempt, luck);
  if (outcome == EnhanceOutcome::Raised) ++level;
  if (outcome == EnhanceOutcome::Dropped) --level;
  return outcome;
}

}  // namespace stillpeak
