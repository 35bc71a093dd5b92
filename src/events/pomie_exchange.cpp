/*
 * Sends the player's PoMie numbers to the shared record and fetches it back. UpdatePoMie starts
 * UpdatePoMieIE, which checks the player, uploads a change of the record and, only once that is
 * stored, runs GetPoMieBoss. With `flush` the fetched record is then shown in the panel.
 */
#include <cstdio>

#include "core/player.hpp"
#include "events/exchange.hpp"
#include "events/pomie_panel.hpp"
#include "net/login_role.hpp"
#include "net/rules/plausibility.hpp"
#include "shell/admit.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

// Copies the player's own numbers of the week into their entry.
void UpdatePlayerMoMie(PoMiePlayer& pp) {
  pp = Player().pp;
  // The assignment overwrites the whole entry, its id included, so the identity must be written
  // after it.
  Identify(pp, Myself());
}

Task UpdatePoMieIE(bool flush) {
  if (!Admit(Player().lv >= kPoMieLevel, "160级开放破灭之劫") || !IsPlausible(Player(), Notice())) co_return;

  const EventLink link = PoMieLink();
  const Change<PoMieBOSS> enter = [](PoMieBOSS& record) {
    // The week is advanced first, so that the numbers are entered in the current one.
    AdvancePoMieWeek(record, Now().DayOfWeek(), Notice().PMHP);
    UpdatePlayerMoMie(OwnEntry(record.player, Myself().roleId));
    return Admit(Player().pp.round <= kWeeklyKills, "参数异常12");
  };
  const bool stored = co_await Upload(link, enter);
  if (!stored) co_return;
  if (HelloBmob2::IsEditorVersion()) std::fputs("上传破灭结果成功\n", stderr);
  co_await LoginRole::instance->GetPoMieBoss(flush);
}

}  // namespace

Task LoginRole::GetPoMieBoss(bool flush) {
  const EventLink link = PoMieLink();
  std::optional<Shared<PoMieBOSS>> shared = co_await Download<PoMieBOSS>(link);
  if (!shared) co_return;
  AdvancePoMieWeek(shared->record, Now().DayOfWeek(), Notice().PMHP);
  if (flush) DaPoMie::Get().OpenPanel(std::move(shared->record));
}

void LoginRole::UpdatePoMie(bool flush) {
  Start(UpdatePoMieIE(flush));
}

}  // namespace stillpeak
