#include "bot/visit.hpp"

namespace stillpeak::bot {
namespace {

// Spent on the stages, before a newcomer looks at everything else.
constexpr std::int64_t kNewcomerSeconds = 45 * 60;
// Between two looks at the bag and the next stage.
constexpr double kNewcomerWatchSeconds = 90;
constexpr double kPartingWatchSeconds = 20;

}  // namespace

void Visit::PlayFirstHour() {
  const DateTime start = hands_.Clock();
  Do(Register);
  Do(ClearNotice);
  while (hands_.Clock().SecondsSince(start) < kNewcomerSeconds) {
    Do(PushStages);
    Do(WatchFights, kNewcomerWatchSeconds);
    GrowStronger();
  }
  Do(CollectIncome);
  PlayRounds();
}

void Visit::PlayRounds() {
  Do(ClearNotice);
  Do(SignIn);
  Do(ClaimAchievements);
  Do(ClaimActivities);
  Do(BreakThrough, habits_.path);
  Do(TryCuriosities);
  Spend();
  GrowStronger();
  Do(PushStages);
  Do(ClimbAndSweep);
  Do(TakeQuickFights);
  Do(TameZodiac);
  Do(JoinEvents);
  Do(Recycle);
  if (!habits_.keepsHangUpPrivilege) Do(SwitchOffHangUpPrivilege);
  Do(WatchFights, kPartingWatchSeconds);
}

// What costs nothing, or comes before any saving up.
void Visit::GrowStronger() {
  Do(LearnSkills);
  Do(UseSupplies);
  Do(WearBestGear);
  Do(AssignFreePoints);
  Do(SeekPromotion);
  Do(TendPet);
  Do(DressUp);
  Do(StudyMartialBooks);
}

void Visit::Spend() {
  Do(LearnSkills);
  purse_.ShareOut(Me().lingshi, Me().lv);
  Do(Reforge, purse_);
  Do(WearBestGear);
  for (const auto routine : {BuyPrivileges, TakeOffers, BuySupplies, RaiseSkills, RaiseStars, RaiseZhuLing,
                             Enhance, SetGems, RaiseOutfit, RaiseRelics, RaiseTracks}) {
    Do(routine, purse_);
  }
}

}  // namespace stillpeak::bot
