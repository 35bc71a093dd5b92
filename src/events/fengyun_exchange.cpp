/*
 * Carries the FengYun contest between the server's record and the panel. GetFengYunZB downloads
 * the record, starts the battle if it is due, and then hands the record to the panel or to SignUp.
 * SignUp edits that same download and stores it, while the battle makes a fresh download through
 * Upload. Rewards and redrawing wait until the server has stored the change.
 */
#include "combat/payouts.hpp"
#include "core/player.hpp"
#include "events/exchange.hpp"
#include "events/fengyun_panel.hpp"
#include "events/new_active_copy.hpp"
#include "events/rules/fengyun.hpp"
#include "net/login_role.hpp"
#include "shell/admit.hpp"

namespace stillpeak {
namespace {

constexpr int kLeastLevel = 190;
constexpr int kLeastSignIns = 11;
constexpr int kLevelWithoutSignIns = 400;

void WelcomeTo(int camp, const FengYun& record) {
  ShowTip(fmt::format("报名成功，你已成功加入 {} ", CampName(camp)));
  NoteSignUp(Player().ff, record.lv, camp);
  FinishDailyTask(Player().loger.richang2.huaShan, "华山论剑");
  // The season's reward is paid and saved before its text is shown. SignUp calls this after a
  // successful upload, so a failed sign-up pays nothing.
  const std::string reward = PaySeasonReward(Player(), Myself().roleId, record, Notice());
  SaveLocally();
  ShowTip(reward);
}

// A sign-up before the battle hour also makes the season ready. So does one of a player who is in a camp
// already: a field that signed up in the evening would otherwise wait for a newcomer, perhaps for ever.
Task SignUp(Shared<FengYun> shared) {
  FengYun& record = shared.record;
  const bool makesReady = !record.reset && Now().Hour() < kBattleHour;
  if (makesReady) record.reset = true;

  int camp = OwnCamp(record, Myself().roleId);
  const bool newcomer = camp == 0;
  if (newcomer) {
    camp = SignFengYun2(record, Myself(), Player(), Rng());
  } else {
    ShowTip(fmt::format("你已是 {} 的一员", CampName(camp)));
    // A member's request is worth an upload only if it made the season ready; otherwise the record
    // is unchanged.
    if (!makesReady) co_return;
  }

  const EventLink link = FengYunLink();
  const bool stored = co_await WriteShared(shared, link.write);
  if (!stored) co_return;
  if (newcomer) WelcomeTo(camp, record);
  // Draws the record just uploaded, which spares another download.
  FengYunZBScript::Get().DrawHead(record);
}

}  // namespace

Task NewActiveCopy::GetFengYunZB(FengYunState state) {
  const EventLink link = FengYunLink();
  std::optional<Shared<FengYun>> shared = co_await Download<FengYun>(link);
  if (!shared || !Admit(Notice().openFYZB, kUnderMaintenance)) co_return;
  const FengYun& record = shared->record;
  // The battle runs as a task of its own on its own download, so the panel below still draws the
  // record fetched here.
  if (record.reset && Now().Hour() >= kBattleHour) Start(UpdateFengYunZBFTIE());

  const FengYunZBScript& panel = FengYunZBScript::Get();
  switch (state) {
    case FengYunState::Head:
      panel.DrawHead(record);
      panel.node().Show();
      break;
    case FengYunState::Ranking: panel.ShowRanking(record); break;
    case FengYunState::Log: panel.ShowBattleLog(record); break;
    // The move leaves the local record empty-handed, so nothing may read it after this case.
    case FengYunState::SignUp: Start(SignUp(std::move(*shared))); break;
    case FengYunState::Nothing: break;
  }
}

Task NewActiveCopy::UpdateFengYunZBFTIE() {
  // Level 400 passes without sign-ins and level 250 passes with 11, but level 250 with 10 is
  // refused. The level floor of 190 is checked first.
  const bool seasoned = Player().lv >= kLevelWithoutSignIns || Player().SignInDays() >= kLeastSignIns;
  if (!Admit(Player().lv >= kLeastLevel, "190级开放华山论剑") || !Admit(seasoned, "签到11天可以参与"))
    co_return;

  const EventLink link = FengYunLink();
  const Change<FengYun> fight = [](FengYun& record) {
    if (!record.reset) return false;  // another game has stored the battle
    FightCampBattle(record, Now());
    return true;
  };
  // The lambda sees the newly downloaded record, not the one that caused this call. If it returns
  // false, nothing is uploaded and the panel is not redrawn.
  const bool stored = co_await Upload(link, fight);
  if (stored) Start(GetFengYunZB(FengYunState::Head));
}

void NewActiveCopy::ShowFengYunTip(const FengYunPlayer2& fplayer) {
  ShowTip(FighterText(fplayer));
}

}  // namespace stillpeak
