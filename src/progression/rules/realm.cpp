/*
 * Decides how each realm is left, what a breakthrough grants, and how far the paid enlightenment
 * path has gone. Path progress is read from jjList, where marks start at kMarkBase and so stand
 * clear of the plain realm ids. The heart demon and the NiTian aspect have their own entry rules
 * here.
 */
#include "progression/rules/realm.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/load_config.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

constexpr int kLeastPointsNamed = 10;
constexpr float kWorthyDemonHp = 100'000;
constexpr int kNiTianLevel = 500;

// These lines only describe: the effect is in the table's rows, which must agree with them.
std::string_view BreakthroughBonus(int id) {
  // The order of the tests matters: ids 15 to 19 must come before the line that returns nothing up
  // to 21, and 51, 61 and 71 before the switch, which would treat them as case 1.
  if (id == 15 || id == 16 || id == 19) return "\n获得5%防御加成";
  if (id == 17) return "\n获得10%技能伤害加成";
  if (id == 18) return "\n获得10%最终伤害加成";
  if (id <= realm::kGodAspect) return "";
  if (id <= 26) return "\n获得5%生命加成";
  if (id <= 31 || id == 51 || id == 61 || id == 71) return "\n获得3%伤害减免加成";
  if (id <= 41) return "\n获得3%最终伤害加成";

  // From here on the ten steps of each great realm repeat.
  switch (id % 10) {
    // The first id to arrive here is 42, which gives 2 and an attack line; 50 gives 0 and falls to
    // the default.
    case 1: return "\n获得5%最终伤害加成";
    case 2:
    case 5:
    case 8: return "\n获得3%攻击加成";
    case 3:
    case 6:
    case 9: return "\n获得3%防御加成";
    default: return "\n获得3%生命加成";
  }
}

}  // namespace

RealmStep StepOutOf(int realmId) {
  if (realmId == realm::kCrossroads) return RealmStep::PathChoice;
  // The upper bound is exclusive: realm 14 is left by an ordinary step, in which BreakThrough adds
  // the closing mark.
  if (realmId >= realm::kFirstInnerPower && realmId < realm::kLastInnerPower) return RealmStep::InnerPower;
  if (realmId == realm::kHeartDemon) return RealmStep::HeartDemon;
  if (realmId == realm::kHalfGod) return RealmStep::GodAspect;
  return RealmStep::Ordinary;
}

void GrantRealmPoints(PlayerCopy& player, int points) {
  AddTo(player.jatt.jjsignPoint, points);
  player.AddSignPoint(points);
}

std::string BreakThrough(PlayerCopy& player, const JingJie& current, const JingJie& next) {
  // The points are those of the realm being left, not of the one entered.
  GrantRealmPoints(player, current.signPoint);
  player.AddJJLV(next.id);
  if (current.id == realm::kLastInnerPower) player.AddJJLV(realm::kMarkBase);

  const std::string points =
      current.signPoint >= kLeastPointsNamed ? fmt::format("获得{}可分配属性点", current.signPoint) : "";
  return fmt::format("突破成功！{}\n当前境界为<color=red>{}</color>{}", points, next.title,
                     BreakthroughBonus(next.id));
}

bool IsEnlightened(const JJAtt& state) {
  return Contains(state.jjList, realm::kMarkBase) || Contains(state.jjList, kLateEnlightenmentDone);
}

std::optional<JingJie> LateEnlightenmentStep(const JJAtt& state, const LoadConfig& tables) {
  // Without marks the search starts at 65006, which reads realm row 6. A recorded 65009, if not
  // above kLateEnlightenmentDone, moves it to row 9, and plain realm ids are too small to count.
  int mark = realm::kMarkBase + realm::kFirstInnerPower + 1;
  for (const int passed : state.jjList) {
    if (passed <= kLateEnlightenmentDone) mark = std::max(mark, passed);
  }
  const JingJie* row = tables.FindRealm(mark - realm::kMarkBase);
  if (!row) return std::nullopt;
  JingJie step = *row;
  step.id = mark;
  return step;
}

std::string_view PaidStepBonus(int stepId) {
  constexpr std::string_view kLines[] = {
      "获得5%攻击加成", "获得5%防御加成", "获得5%生命加成",  "获得5%攻击加成", "获得5%防御加成",
      "获得5%生命加成", "获得5%攻击加成", "获得5%防御 加成", "获得5%生命加成", "获得5%最终伤害加成"};
  // Both paths share the lines: 65006 and 6 each become 6 and pick the second one. The range check
  // keeps the index within the ten lines.
  const int realmId = stepId > realm::kMarkBase ? stepId - realm::kMarkBase : stepId;
  return realm::IsInnerPower(realmId) ? kLines[realmId - realm::kFirstInnerPower] : "";
}

bool SummonHeartDemon(PlayerCopy& player, int accountAge) {
  // A demon with enough HP is kept as it is. A character with 10'000 HP makes one of 100'000,
  // which is just enough to stay.
  if (player.cpp.maxHp >= kWorthyDemonHp) return false;
  player.cpp = {
      .attack = player.attackAtt * 0.8f, .defence = player.defenceAtt * 6.1f, .maxHp = player.maxHpAtt * 10};
  player.cppWin = {};
  player.SetXM(/*win=*/false, accountAge);
  return true;
}

std::string_view NiTianRefusal(int level, std::int64_t pills) {
  if (pills == 0) return "你已是顺天神相，不可违逆大道";
  if (pills != 1) return "你已是大道的走狗，终生再无进步的可能\n吾，不想再见到你，退下吧";
  if (level < kNiTianLevel) return "需要真气境才能承受此丹药的副作用";
  return "";
}

}  // namespace stillpeak
