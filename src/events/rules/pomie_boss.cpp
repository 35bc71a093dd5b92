/*
 * Covers the boss at the end of the event's week: its title, its remaining HP, who may attack, the
 * fight and the pay. An attack wears down only the fight's own copy of the monster. The damage
 * reaches the area through Whit in the player's entry, which PoMieBossHpLeft sums over the entries
 * and takes from the record's full HP.
 */
#include <fmt/core.h>

#include "activities/rules/sign_in.hpp"
#include "combat/rules/fight.hpp"
#include "combat/rules/sword_arts.hpp"
#include "core/item_ids.hpp"
#include "core/number_text.hpp"
#include "events/rules/pomie.hpp"
#include "events/rules/raid.hpp"

namespace stillpeak {
namespace {

constexpr std::string_view kTitles[] = {
    "毁灭深渊★归墟客", "死灵骑士★骨铮",   "霜之剑刃★凌寒", "冰霜战歌★朔鸣", "冰霜之翼★玄翎",
    "无尽风暴★扶摇子", "炼狱主宰★烬无咎", "死亡剑刃★断青", "日落镰刀★虞渊", "暮色游侠★迟归"};

constexpr int kFirstBossDay = 5;
// Skills and the final-hit factor multiply these blows, so their limit is far above combat power.
constexpr std::int64_t kMostDamagePerPower = 1'000'000;

struct Strike {
  std::string skill;
  float damage = 0;
};

// Only the sword art works against the boss, and without the extra levels of the resonance.
Strike StrikeOf(const PlayerCopy& player, const SkillInfo& sf, float defence) {
  const float base = BaseDamage(player.attackAtt, defence);
  if (sf.id != item_id::kSwordArt) return {"<color=blue>普通攻击</color>", base * player.finalHitAtt};
  // The art's level adds a tenth of the base each: level 5 gives a factor of 5 * 0.1 + 1 = 1.5, on
  // top of moreSkill and the final-hit factor.
  return {fmt::format("<color=orange>{}</color>", SwordArtName(sf.level)),
          player.moreSkill * base * (static_cast<float>(sf.level) * 0.1f + 1) * player.finalHitAtt};
}

void CountBlow(PlayerCopy& player, std::int64_t damage) {
  // Whit is the total that the area's remaining HP is worked out from; the other two stay in the
  // player's own log.
  for (std::int64_t* total : {&player.loger.Dhit, &player.loger.Ahit, &player.pp.Whit}) AddTo(*total, damage);
  AddTo(player.loger.ACount, 1);
}

}  // namespace

std::string PoMieBossTitle(int week) {
  // The ten titles repeat, so week 23 gets index 3. The cast to unsigned keeps a negative week in
  // a record from giving a negative index.
  return fmt::format("<color=red>{}</color>", kTitles[static_cast<unsigned>(week) % std::size(kTitles)]);
}

std::int64_t PoMieBossHpLeft(const PoMieBOSS& record, const LMNotice& notice, Random& random) {
  const auto plausible = [&](const PoMiePlayer& entry) {
    return IsWithinLimits(entry.lv, entry.Whit, kMostDamagePerPower, notice);
  };
  return SaturatingSub(record.hp, PlausibleSum(record.player, &PoMiePlayer::Whit, plausible, random));
}

std::string BossRefusal(const PoMieBOSS& record, const PlayerCopy& player, DateTime now) {
  // The first condition that fails supplies the tip, so the order here is the order in which a
  // player learns of them.
  if (player.pp.round < kWeeklyKills) {
    return fmt::format("第三阶段需要击败{}/300个怪物以上才可进入第四阶段", player.pp.round);
  }
  if (record.score < partA) return "本服战功需要达到100万并且第五天才可进入第四阶段";
  if (DayOfPoMieWeek(now.DayOfWeek()) < kFirstBossDay) return "本服战功需要达到100万并且周五才可进入第四阶段";
  if (!HasSignedIn(player, now)) return "需要签到之后才能挑战";
  return "";
}

WorldBOSSMonster PoMieBoss(std::string title, std::int64_t hp) {
  return {.nick = std::move(title), .level = 999, .attack = 20'000, .hp = hp, .maxHp = hp};
}

FightLog FightPoMieBoss(PlayerCopy& player, WorldBOSSMonster monster, Random& random) {
  // The skill bar is gone through in a circle, one slot a round. `monster` is the by-value
  // parameter, so its HP carries over between rounds but not beyond this fight.
  const auto AttackMonster = [&](int round, HitData& hd) {
    const Strike strike = StrikeOf(player, player.skilllist[round % kSkillBarSize], monster.defence);
    monster.hp = SaturatingSub(monster.hp, ToInt64(strike.damage));
    CountBlow(player, ToInt64(strike.damage));
    hd.mHit = static_cast<float>(monster.hp);
    hd.mContent = PlayerBlowLine(round, strike.skill, monster.nick, strike.damage) + "获得经验*" +
                  ConvertNum2(strike.damage * player.moreExp);
    // Round 28 is the last that can return true on a kill; at round 29 the second test fails,
    // whatever HP is left.
    return monster.hp <= 0 && round + 1 < kRaidRounds;
  };
  const auto AttackPlayer = [&](int round, HitData& hd) {
    // A blow takes 1 to 3 percent of maximum HP before reduction; a reduceHit of 0.5 halves that.
    const float damage = player.maxHpAtt * random.Float(0.01f, 0.03f) * (1 - player.reduceHit);
    return CounterBlow(player.hp, damage, round + 1, monster.nick, hd);
  };

  // CounterBlow subtracts from player.hp, so it must be filled before the rounds start, or the
  // fight would go on from whatever HP was left.
  player.hp = player.maxHpAtt;
  return RunRounds(AttackMonster, AttackPlayer, kRaidRounds);
}

int PoMieBossReward(const PlayerCopy& player) {
  // Combat power of 50,000 at level 200 pays 50 + 10 = 60.
  return ToInt(player.CE3 / 1000 + player.lv / 20);
}

}  // namespace stillpeak
