/*
 * Sets the rules of the weekly world boss, which is kept apart by brackets of 100 levels. Fights
 * add to the damage in a player's entry, and the sum of the entries decides whether the panel
 * shows a horde or the boss. WorldPhase writes the name and HP into the record, and WorldRanking
 * shows that name. On a Friday AdvanceWorldWeek moves the entries to `old`, and the count starts
 * again.
 */
#include "events/rules/world_boss.hpp"

#include <utility>

#include <fmt/core.h>

#include "core/load_config.hpp"
#include "protocol/account_rules.hpp"
#include "protocol/notice.hpp"

namespace stillpeak {
namespace {

constexpr int kLevelsPerBracket = 100;
constexpr std::int64_t kHordeDamagePerBracket = 30'000'000;
constexpr std::int64_t kMostCrystals = 300'000;
constexpr int kFeathersPerBracketLevel = 2;

// A week that nobody ends on a Friday runs on, so the limit goes by the fights that an entry lists.
auto PlausibleUnder(const LMNotice& notice) {
  // The lambda refers to the notice, which must outlive it. An entry that lists five fights may
  // hold up to 2 * 5 = 10 times the power, and one that lists none is treated as having one.
  return [&notice](const WorldPlayer2& entry) {
    const std::int64_t fights = std::max<std::int64_t>(std::ssize(entry.time), 1);
    return IsWithinLimits(entry.lv, entry.Whit, kMostRaidDamagePerPower * fights, notice);
  };
}

int ShardsFor(int bracket, const Table& shenZhuang) {
  constexpr int kCountColumn = 2;
  const std::string key = std::to_string(bracket);
  int shards = 0;
  for (const Row& row : shenZhuang) {
    // The bracket is compared as text, such as 300. The last matching row counts, and without one
    // there are no shards.
    if (row.View(0) == key) shards = row.Int(kCountColumn);
  }
  return shards;
}

}  // namespace

int BracketOf(int level) {
  // Integer division drops the rest: level 257 gives 200, and level 99 gives 0.
  return level / kLevelsPerBracket * kLevelsPerBracket;
}

std::int64_t WorldDamageSum(const WorldBOSS2& record, const LMNotice& notice, Random& random) {
  return PlausibleSum(record.player, &WorldPlayer2::Whit, PlausibleUnder(notice), random);
}

RaidPhase WorldPhase(WorldBOSS2& record, std::int64_t damageSum, int level, const LMNotice& notice) {
  // These four fields are set anew for the panel, whatever the record held. For level 257 the
  // record's level becomes 299, the top of the bracket.
  record.maxhp = notice.worldHp;
  record.hp = SaturatingSub(record.maxhp, damageSum);
  record.lv = SaturatingAdd(BracketOf(level), kLevelsPerBracket - 1);
  record.nick = WorldBossTitle(BracketOf(level));

  // The horde grows from bracket 300 on: level 457 needs (4 - 2) * 30,000,000 = 60,000,000 damage.
  // For bracket 200 it is 0, so the boss shows even at a sum of 0.
  const std::int64_t horde = (level / kLevelsPerBracket - 2) * kHordeDamagePerBracket;
  if (damageSum >= horde) {
    record.nick += "[神]";
    return BossPhase(record.nick, record.hp, record.maxhp);
  }
  return {.name = record.nick,
          .fill = ShareOf(damageSum, horde),
          .figure = fmt::format("已击杀{}只", damageSum / kDamagePerWorldMinion)};
}

Listing WorldRanking(const WorldBOSS2& record, int roleId, const LMNotice& notice, Random& random) {
  const auto order = RankedBy(record.player, &WorldPlayer2::Whit, PlausibleUnder(notice));
  Listing listing;
  for (int place = 0; const WorldPlayer2* entry : order) {
    listing.rows +=
        RankingRow(++place, SaturatingSub(entry->server, kAreaIdBase), entry->lv, entry->nick, entry->Whit);
  }
  // The remaining HP is worked out from the notice and the entries, not from the record's own HP
  // fields.
  const float left = 100 * (1 - ShareOf(WorldDamageSum(record, notice, random), notice.worldHp));
  listing.title =
      fmt::format("本次共有 {} 名成员参与讨伐<color=red>{}</color>\n<size=45>BOSS剩余血量：{}%</size>\n",
                  record.player.size(), record.nick, FormatFixed(left, 4));
  listing.footer = fmt::format("当前输出排行第<color=red> {} </color>名", PlaceOf(order, roleId));
  return listing;
}

void AdvanceWorldWeek(WorldBOSS2& record, Weekday today) {
  // `reset2` lets the change of week happen once a Friday. Without it, a second call that day
  // would replace last week's entries in `old` with the few of the new week.
  if (today != Weekday::Friday) {
    record.reset2 = 0;
  } else if (record.reset2 == 0) {
    record.reset2 = 1;
    record.old = std::exchange(record.player, {});
  }
}

void UpdatePlayeyWorld(const Participant& who, WorldPlayer2& pp, std::int64_t hit, const std::string& ptim) {
  // Damage is added here, not replaced as in the island raid, because the entry covers a whole
  // week. A fight for which StampDay returns false adds nothing.
  if (StampDay(pp, who, ptim)) AddTo(pp.Whit, hit);
}

WorldReward WorldRewardFor(std::int64_t allhit, int bracket, const LoadConfig& tables) {
  // Crystals follow the damage up to 300,000, while feathers and shards depend on the bracket
  // alone: bracket 300 pays 600 feathers.
  return {.crystals = ToInt(std::min(allhit / kDamagePerWorldMinion, kMostCrystals)),
          .feathers = SaturatingMul(bracket, kFeathersPerBracketLevel),
          .shards = ShardsFor(bracket, tables.shenZhuang)};
}

std::string WorldRewardText(const WorldReward& reward, std::int64_t allhit, bool boss,
                            std::string_view title) {
  // Against the boss the text names the damage dealt; against the horde it gives the number slain
  // and also lists the shards.
  if (boss) {
    return fmt::format(
        "\n战斗结束，你对{}造成<color=orange>{}点伤害，获得九天魔晶*{}</color>玩家输出越高获得的就越多，"
        "获得<color=red>羽毛*{}</color></color>玩家等级越高获得的就越多",
        title, allhit, reward.crystals, reward.feathers);
  }
  return fmt::format(
      "\n战斗结束，共计消灭{}只{}\n共获得<color=green>九天魔晶*{}</color>玩家输出越高获得的就越多，"
      "获得<color=blue>羽毛*{}，获得<color=red>神装碎片*{}</color></color>玩家等级越高获得的就越多",
      allhit / kDamagePerWorldMinion, title, reward.crystals, reward.feathers, reward.shards);
}

}  // namespace stillpeak
