/*
 * Runs the weekly course of the event, with merit as the value that drives it. CreditSweep adds
 * merit to the player's entry, AreaMerit sums the entries, and the sum selects the phase, the
 * monster list and the number of kills before a question. AdvancePoMieWeek clears the entries and
 * the sum for a new week.
 */
#include "events/rules/pomie.hpp"

#include "core/load_config.hpp"
#include "core/player.hpp"
#include "net/rules/plausibility.hpp"
#include "protocol/notice.hpp"

namespace stillpeak {
namespace {

struct ListTerms {
  int LogSetting2::*lastBeaten;
  int levelsShownBelow;
};

// Indexed by PoMieList, so the order must stay PartA, PartB, PartC. PartD has no entry, and the
// functions below test for it before they index.
constexpr ListTerms kLists[] = {
    {&LogSetting2::PM11, 100}, {&LogSetting2::PM22, 125}, {&LogSetting2::PM33, 150}};

constexpr int kMeritColumn = 6;
constexpr int kExpColumn = 7;
constexpr int kIntroduceColumn = 8;

}  // namespace

void AdvancePoMieWeek(PoMieBOSS& record, Weekday today, std::int64_t bossHp) {
  // `reset` makes the restart happen once: another day sets it, and the first call on a Monday
  // uses it up. Without it, each further call that Monday would clear the new entries and raise
  // the week's number again.
  if (today != Weekday::Monday) {
    record.reset = true;
  } else if (record.reset) {
    AddTo(record.lv, 1);
    record.score = 0;
    record.hp = bossHp;
    record.player.clear();
    record.reset = false;
  }
}

std::int64_t AreaMerit(const PoMieBOSS& record, const LMNotice& notice, Random& random) {
  const auto plausible = [&](const PoMiePlayer& entry) {
    // The upper limit is 300 * 100,000 = 30,000,000 merit for one player.
    return KeepsTo(entry.lv, notice.maxlv) && entry.score >= 0 &&
           entry.score <= kWeeklyKills * kMostMeritPerKill;
  };
  return PlausibleSum(record.player, &PoMiePlayer::score, plausible, random);
}

int DayOfPoMieWeek(Weekday today) {
  // Sunday is moved behind Saturday so that a test for a day from Friday on also covers it.
  return today == Weekday::Sunday ? 7 : static_cast<int>(today);
}

PoMiePhase PhaseOf(const PoMieBOSS& record) {
  if (record.score <= partA) return {"第1阶段：兽潮来袭", partA};
  if (record.score <= partB) return {"第2阶段：恐怖狂潮", partB};
  if (record.score <= partC) return {"第3阶段：绝地反击", partC};
  if (record.score <= kClosingMerit) return {"第4阶段：破灭之主" + PoMieBossTitle(record.lv) + "降临", partC};
  return {"破灭之劫已经结束", partC};
}

PoMieList ListOfMerit(std::int64_t merit) {
  // These bounds differ from those of PhaseOf: merit of 2,000,000 is in the second phase there,
  // yet still gets PartA here.
  if (merit > kClosingMerit) return PoMieList::PartD;
  if (merit > partC) return PoMieList::PartC;
  return merit > partB ? PoMieList::PartB : PoMieList::PartA;
}

std::vector<Monster2> LoadPoMieList(PoMieList list, const LoadConfig& tables) {
  std::vector<Monster2> monsters;
  for (const Row& row : tables.poMieMonsters.at(static_cast<int>(list))) {
    if (row.FieldCount() < 2 || row.View(0).size() < 2) continue;
    Monster2& monster = monsters.emplace_back(Monster2::FromRow(row));
    monster.lingshi = row.Int(kMeritColumn);
    monster.exp = row.Int(kExpColumn);
    monster.introduce = row.Text(kIntroduceColumn);
  }
  return monsters;
}

int* LastBeatenLevel(LogSetting2& loger, PoMieList list) {
  return list == PoMieList::PartD ? nullptr : &(loger.*kLists[static_cast<int>(list)].lastBeaten);
}

int LevelsShownBelow(PoMieList list) {
  return list == PoMieList::PartD ? 0 : kLists[static_cast<int>(list)].levelsShownBelow;
}

int KillsBeforeQuestion(std::int64_t merit) {
  if (merit > partC) return 200;
  return merit > partB ? 300 : 100;
}

int SweepSize(const PoMiePlayer& own) {
  // The result runs from 1 to 100 for counts from 0 up: after 250 kills it is 50, and after 200 it
  // is a full 100, not 0.
  return kKillsPerSweep - own.round % kKillsPerSweep;
}

int CreditSweep(PlayerCopy& player, const Monster2& monster, int kills) {
  const int merit = SaturatingMul(monster.lingshi, kills);
  // The entry's score is what AreaMerit sums later, and its `round`, raised below, is the kill
  // count that SweepSize, the boxes and the boss's entry test read.
  for (int* total : {&player.pp.score, &player.loger.dpmScore, &player.loger.dpmCurScore})
    AddTo(*total, merit);
  AddTo(player.pp.round, kills);
  AddTo(player.loger.dpmCount, kills);
  AddTo(player.killdog, kills);
  return merit;
}

}  // namespace stillpeak
