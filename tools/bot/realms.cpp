// The realm ladder, with its two paths, the heart demon and the god aspects.

#include "bot/routines.hpp"
#include "core/item_ids.hpp"
#include "progression/rules/realm.hpp"

namespace stillpeak::bot {
namespace {

constexpr double kRushSeconds = 7;
constexpr double kDuelSeconds = 10;

std::string InPanel(std::string_view path) {
  return fmt::format("Other/JingJiePanel/{}", path);
}

void OpenRealms(Hands& hands) {
  OpenCavePage(hands, "TopFunction/JingJie");
}

// Realm pills come before all that the purse saves for.
bool GetPills(Hands& hands, const std::string& id, int count) {
  // Only the shortfall is bought: with a count of 5 and 3 in the bag, that is 2. A shortfall of
  // zero or less buys nothing and still counts as success.
  const std::int64_t missing = count - MyBag().CountOf(id);
  return missing <= 0 || Buy(hands, id, missing);
}

void PressBreakthrough(Hands& hands) {
  OpenRealms(hands);
  // The panel has two breakthrough buttons, and which one to press depends on whether WuShenShow
  // is on screen, so the panel must be open before this asks.
  hands.Press(InPanel(hands.Shown(InPanel("WuShenShow")) ? "WuShenShow/TuPoNeiLi" : "TuPo"));
}

void FaceHeartDemon(Hands& hands) {
  PressBreakthrough(hands);
  hands.Confirm();
  if (Me().cpp.pass) return;
  OpenFightPage(hands, "MiJing");
  hands.Press("Fight/MiJingPanel/XinMoBattle/Battle");
  hands.Wait(kDuelSeconds);
  hands.Leave("Fight/Fighting", "Exit");
  // With pass set after the duel, the routine starts over so that the breakthrough is pressed
  // again. Otherwise the step ends here, with no second duel.
  if (Me().cpp.pass) FaceHeartDemon(hands);
}

void Step(Hands& hands, Path path, const JingJie& next) {
  switch (StepOutOf(Me().jatt.jjLv)) {
    case RealmStep::PathChoice:
      OpenRealms(hands);
      hands.PressAndConfirm(InPanel(path == Path::EnlightenFirst ? "WuShen/Return_01" : "WuShen/Return_02"));
      hands.Wait(kRushSeconds);
      break;
    case RealmStep::InnerPower:
      // Short of pills, nothing is pressed and the level stays, which ends the loop in
      // BreakThrough.
      if (GetPills(hands, item_id::kRealmStepItem, next.reduceCount)) PressBreakthrough(hands);
      break;
    case RealmStep::HeartDemon: FaceHeartDemon(hands); break;
    case RealmStep::GodAspect:
      PressBreakthrough(hands);
      hands.PressAndConfirm(InPanel("ShunTianButton"));
      hands.Wait(kRushSeconds);
      break;
    case RealmStep::Ordinary: PressBreakthrough(hands); break;
  }
}

// One step a visit, for those who levelled first.
void EnlightenLate(Hands& hands) {
  if (Me().jatt.jjLv < realm::kInnerBreath || IsEnlightened(Me().jatt)) return;
  const std::optional<JingJie> step = LateEnlightenmentStep(Me().jatt, Tables());
  if (!step || !GetPills(hands, item_id::kHighRealmStepItem, step->reduceCount)) return;
  OpenRealms(hands);
  hands.Press(InPanel("TitleList/WuShenJingJie"));
  hands.Press(InPanel("WuShenShow/TuPoNeiLi_01"));
}

void DefyHeaven(Hands& hands) {
  if (Me().jatt.shenxiang != kShunTianAspect) return;
  // An empty refusal text means that nothing stands in the way.
  if (!NiTianRefusal(Me().lv, MyBag().CountOf(item_id::kGodAspectToken)).empty()) return;
  OpenRealms(hands);
  hands.Press(InPanel("TitleList/ShenXiang"));
  hands.Press(InPanel("ChengShenShow/NiTian"));
}

}  // namespace

void BreakThrough(Hands& hands, Path path) {
  // Goes on as long as a turn changes the level: a step from 4 to 5 earns another turn, and a step
  // that leaves it at 5 ends the loop.
  for (int before = 0; before != Me().jatt.jjLv;) {
    before = Me().jatt.jjLv;
    // Without a record for the next level no step is taken, so the level stays and the loop ends.
    const JingJie* next = Tables().FindRealm(before + 1);
    if (next && Me().lv >= next->minLevel) Step(hands, path, *next);
  }
  EnlightenLate(hands);
  DefyHeaven(hands);
}

}  // namespace stillpeak::bot
