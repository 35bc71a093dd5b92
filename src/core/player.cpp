/*
 * Carries out small changes to a character's record without touching the running game. Coins,
 * points and realms go through methods that keep a running total or a list beside the current
 * value. SignInDays and Kills are derived on demand; SetXM reads both, and LogCE the kills, to
 * freeze the record's state at one moment.
 */
#include "core/player.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/date_time.hpp"
#include "core/levels.hpp"
#include "core/lists.hpp"
#include "core/number_text.hpp"
#include "core/saturate.hpp"

namespace stillpeak {

void PlayerCopy::Init(const std::string& name, const LoadConfig& tables, DateTime now, Random& random) {
  maxExp = ExpNeededAt(lv, tables);
  nick = name;
  nicklist += name + "_";
  hp = maxHpAtt;
  NewMethodFO(random);
  loger.birthtime = now.TimeStamp();
}

float PlayerCopy::AddLingshi(std::int64_t count) {
  if (count > 0) {
    AddTo(loger.alllingshi, count);
  } else {
    // Spending is summed as a negative number: +100 and then -30 leave lingshi at 70, alllingshi
    // at 100 and reducelingshi at -30.
    loger.reducelingshi += static_cast<double>(count);
  }
  AddTo(lingshi, count);
  return static_cast<float>(count);
}

void PlayerCopy::SignPointReset() {
  // The first term is widened so that the sum of the three ints cannot overflow. allsignpoint
  // stays as it is, because moving points back grants no new ones.
  AddTo(canSignPoint, std::int64_t{signAttack} + signHP + signDefence);
  signAttack = signHP = signDefence = 0;
}

void PlayerCopy::AddSignPoint(int count) {
  AddTo(canSignPoint, count);
  AddTo(allsignpoint, count);
}

void PlayerCopy::AddJJLV(int jlv) {
  constexpr int kHighestRealmId = 9999;
  jatt.jjList.push_back(jlv);
  // Path marks above 9999 enter the list only, so jjLv keeps the last realm.
  if (jlv <= kHighestRealmId) jatt.jjLv = jlv;
}

void PlayerCopy::SetXM(bool win, int accountAge) {
  CopyPlayer& snapshot = win ? cppWin : cpp;
  snapshot.lv = lv;
  snapshot.passAttack = attackAtt;
  snapshot.passDefence = defenceAtt;
  snapshot.passHP = maxHpAtt;
  snapshot.passCE = CE3;
  snapshot.passCLS = static_cast<float>(lingshi);
  snapshot.passRLS = loger.reducelingshi;
  snapshot.passSign = SignInDays();
  snapshot.passMakeE = loger.makeECount;
  snapshot.kill = Kills();
  snapshot.lo = accountAge;
  // The win is flagged on the earlier snapshot, cpp, although the figures of a won duel go to
  // cppWin.
  if (win) cpp.pass = true;
}

void PlayerCopy::UpdateSkillLV() {
  for (const SkillInfo& skill : skilllist) {
    for (SkillBar* bar : {&skilllistLV, &skilllistCopy, &skilllistBOSS, &skilllistMJ, &skilllistOther}) {
      // In each bar the first entry with the same id takes the level; a bar without the skill is
      // left as it is, and nothing is added to it.
      const auto same = std::ranges::find(*bar, skill.id, &SkillInfo::id);
      if (same != bar->end()) same->level = skill.level;
    }
  }
}

void PlayerCopy::ADDLQQ(std::vector<QiangHua*>& lq) {
  LogSetting2& log = loger;
  // These point into this record, so they are valid only while it exists at this address. They run
  // in rising order, 34 plus 4 per entry.
  lq.insert(lq.end(),
            {&log.qh34, &log.qh38,  &log.qh42,  &log.qh46,  &log.qh50,  &log.qh54,  &log.qh58, &log.qh62,
             &log.qh66, &log.qh70,  &log.qh74,  &log.qh78,  &log.qh82,  &log.qh86,  &log.qh90, &log.qh94,
             &log.qh98, &log.qh102, &log.qh106, &log.qh110, &log.qh114, &log.qh118, &log.qh122});
}

void PlayerCopy::LogCE(DateTime now) {
  constexpr std::size_t kLinesKept = 500;
  const auto shown = [](auto value) { return ConvertNum2(static_cast<float>(value)); };
  loger.lvce.push_back(fmt::format("{}级-{}战-{}钱-{}魂-{}总-{}消-{}", lv, shown(CE3), shown(lingshi),
                                   shown(Kills()), now.TimeStamp(), shown(loger.alllingshi),
                                   shown(loger.reducelingshi)));
  KeepLast(loger.lvce, kLinesKept);
}

std::string PlayerCopy::GetVIP() const {
  if (vip == 4) return fmt::format("<color=#FFFF00ff>v{}</color>", vip);
  if (vip >= 5 && vip <= 8) return fmt::format("<color=#ff00ffff>v{}</color>", vip);
  if (vip >= 9 && vip <= 12) return fmt::format("<color=#FF6103ff>V{}</color>", vip);
  if (vip == 13) return "<color=#ff0000ff><size=30>神壕</size></color>";
  // Takes what the tiers above leave: levels up to 3, and 14 or more.
  return fmt::format("<color=#00ff00ff>V{}</color>", vip);
}

std::int64_t PlayerCopy::Kills() const {
  return SaturatingAdd(killdog, killoff);
}

}  // namespace stillpeak
