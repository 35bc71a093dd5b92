/*
 * Sets the rules of the island raid: the damage sum, what the panel shows, the enemy to fight and
 * the pay. The players' summed damage is first read as slain minions and, from 25,000,000 on, as
 * damage to the boss. NiHongPhase writes the HP into the record that NiHongEnemy reads from it,
 * while the record's nick, which NiHongPhase leaves alone, decides between a boss and a minion
 * fight.
 */
#include "events/rules/nihong.hpp"

#include <span>

#include <fmt/core.h>

#include "core/number_text.hpp"
#include "protocol/notice.hpp"

namespace stillpeak {
namespace {

using Lines = std::vector<std::string>;

constexpr std::int64_t kDamageToWakeBoss = 25'000'000;
constexpr std::string_view kBossName = "哥斯拉";

constexpr std::int64_t kDamagePerItem = 10;
constexpr std::int64_t kMostItems = 10'000;
constexpr std::int64_t kDamagePerExpStep = 30;
constexpr std::int64_t kExpPerStep = 1'610'000;
constexpr std::int64_t kMostLevelsOfExp = 3;

std::string Wield(std::string_view before, std::string_view weapon, std::string_view after = "") {
  return fmt::format("{}<size=42><color=red>{}</color></size>{}", before, weapon, after);
}

// The flavour lines against the boss.
Lines skillstr() {
  // The strike text puts 你 before a line and the boss's name straight after it, which is why most
  // of them end in a word that needs an object, such as 对.
  return {Wield("使用", "三八式步枪", "击中"),
          Wield("使用", "木柄手榴弹", "对"),
          Wield("使用", "雪枫刀", "对"),
          Wield("使用", "大刀", "对"),
          Wield("使用", "刺刀", "对"),
          Wield("埋下的", "地雷", "爆炸对"),
          Wield("掏出", "意大利炮")};
}

// The flavour lines against the minions.
Lines skillstr2(const std::string& minions) {
  constexpr std::string_view kTechniques[] = {"六脉神剑",     "玄铁剑法", "太极剑法",   "追魂夺命连环剑",
                                              "苗家剑",       "辟邪剑法", "玉女素心剑", "全真剑法",
                                              "九阴真经剑法", "万剑归宗", "独狐九剑"};
  // Each blade knows the first so many techniques.
  constexpr std::pair<std::string_view, int> kBlades[] = {{"雪枫刀", 10}, {"大刀", 9}, {"刺刀", 11}};

  Lines lines{Wield("拿起", "三八式步枪"), Wield("拿起", "木柄手榴弹", "扔向" + minions + "群共计")};
  for (const auto& [blade, known] : kBlades) {
    // The span takes the first `known` techniques and checks no bounds, so a blade's number may
    // not exceed the 11 in the table. The loops add 10 + 9 + 11 = 30 lines to the four others.
    for (const std::string_view technique : std::span(kTechniques, known)) {
      lines.push_back(Wield("拔出腰间的", blade, fmt::format("使出<color=orange>{}</color>", technique)));
    }
  }
  lines.push_back(Wield("埋下的", "地雷", "爆炸"));
  lines.push_back(Wield("掏出", "意大利炮"));
  return lines;
}

Lines FestivalLines() {
  return {Wield("扔出手里的", "大地红"), Wield("扔出手里的", "二脚踢"), Wield("点燃手里的", "窜天猴"),
          Wield("点燃手里的", "闪光雷"), Wield("扔出手里的", "擦炮")};
}

Lines FlavourLines(bool boss, const std::string& minions) {
  // The minions' name is tested first, so the festival lines also serve a boss fight when that
  // name lacks 倭寇.
  if (!Contains(minions, "倭寇")) return FestivalLines();
  return boss ? skillstr() : skillstr2(minions);
}

}  // namespace

std::int64_t NiHongDamageSum(const NiHongBOSS& record, const LMNotice& notice, Random& random) {
  const auto plausible = [&](const NiHongPlayer& entry) {
    // An entry holds the damage of one fight, so the limit for a single raid applies.
    return IsWithinLimits(entry.lv, entry.Whit, kMostRaidDamagePerPower, notice);
  };
  return PlausibleSum(record.player, &NiHongPlayer::Whit, plausible, random);
}

RaidPhase NiHongPhase(NiHongBOSS& record, std::int64_t damageSum, const LMNotice& notice) {
  // Both HP fields are overwritten from the notice and the sum, so values that a client wrote into
  // them have no effect here.
  record.maxhp = notice.NHMaxHp;
  record.hp = SaturatingSub(record.maxhp, damageSum);
  if (damageSum >= kDamageToWakeBoss) {
    return BossPhase(fmt::format("<color=white>{}</color>", kBossName), record.hp, record.maxhp);
  }
  // Before the boss wakes, the bar fills towards the 25,000,000. A sum of 12,500,000 reads as
  // 2,500,000 minions at 5 damage each.
  return {.name = notice.NHbossNick,
          .fill = ShareOf(damageSum, kDamageToWakeBoss),
          .figure = fmt::format("已击杀{}{}只", notice.NHbossNick, damageSum / kDamagePerNiHongMinion)};
}

std::string NiHongIntroduction(const RaidPhase& phase, const LMNotice& notice) {
  if (!phase.boss) return notice.NHintroduce;
  return "它是一种类似蜥蜴站立状态的动物，体型庞大，拥有强大的物理攻击和原子能能力，"
         "可以在原子反应中释放出巨大的能量。哥斯拉通常被认为是泥洪岛排放核污染水到海中诞生的怪兽之一。";
}

bool IsNiHongBoss(std::string_view name) {
  // A search within the name, not an equality test, so the name still matches inside the colour
  // tags that NiHongPhase puts round it.
  return Contains(name, kBossName);
}

RaidEnemy NiHongEnemy(const NiHongBOSS& record, const std::string& minions, Random& random) {
  const bool boss = IsNiHongBoss(record.nick);
  RaidEnemy enemy{.name = record.nick, .hp = record.hp};
  if (boss) {
    // Thirty such blows take 81 to 99 percent of the player's maximum HP, against 15 to 60 percent
    // with the default shares.
    enemy.leastShare = 0.027f;
    enemy.mostShare = 0.033f;
  }
  // The lambda keeps its own copies of the names and lines, because it outlives this call inside
  // the returned enemy. Random is held by reference and must live as long as that enemy is used.
  enemy.describeStrike = [boss, minions, name = record.nick, lines = FlavourLines(boss, minions),
                          &random](float damage) {
    // The index stays within the list only because Int leaves out its upper bound.
    const std::string& line = lines[random.Int(0, static_cast<int>(lines.size()))];
    if (boss)
      return fmt::format("你{}{}造成了<color=red>{}</color>点伤害\n\n", line, name, ConvertNum2(damage));
    return fmt::format("你{}消灭了{}只{}<color=red>\n\n", line, ToInt64(damage / kDamagePerNiHongMinion),
                       minions);
  };
  return enemy;
}

void UpdatePlayeyNiHong(const Participant& who, NiHongPlayer& pp, std::int64_t hit, const std::string& ptim) {
  if (StampDay(pp, who, ptim)) pp.Whit = hit;
}

NiHongReward NiHongRewardFor(std::int64_t allhit, std::int64_t maxExp) {
  // Whole steps alone pay: 29 damage gives 2 items and no experience, and 900 gives 90 items and
  // 30 * 1,610,000 = 48,300,000 experience. Items stop growing at 100,000 damage, experience at
  // three times maxExp.
  return {.items = ToInt(std::min(allhit / kDamagePerItem, kMostItems)),
          .exp = std::min(SaturatingMul(maxExp, kMostLevelsOfExp),
                          SaturatingMul(allhit / kDamagePerExpStep, kExpPerStep))};
}

}  // namespace stillpeak
