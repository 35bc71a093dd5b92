/*
 * Draws what the raid panels and list pages share, and runs a raid in two steps. Fight computes
 * the whole result at once and keeps its log. ShowLog plays that log later, when the caller has
 * the closing text, and the fight number noted in between links the two calls.
 */
#include "events/event_panel.hpp"

#include "events/new_active_copy.hpp"

namespace stillpeak {

Node InRealmMenu(std::string_view path) {
  return At("Fight/MiJingPanel").Find(path);
}

void ShowListing(Node page, Listing listing) {
  // NewMethod caps the length of the rows and scrolls to the top; the page is shown after all its
  // texts are in.
  NewActiveCopy::NewMethod(page.Path() + "/RankPanel/Viewport/Content", std::move(listing.rows));
  page.Find("Title").SetText(std::move(listing.title));
  page.Find("RankPanel/ReturnPanel/Text").SetText(std::move(listing.footer));
  page.Show();
}

void DrawRaidPhase(Node panel, const RaidPhase& phase) {
  panel.Find("Nick").SetText(phase.name);
  panel.Find("Progress").SetFill(phase.fill);
  panel.Find("Progress").SetStyle(phase.boss ? "red-bar" : "bar");
  panel.Find("Progress/Text").SetText(phase.figure);
  panel.Find("Horde").SetActive(!phase.boss);
  panel.Find("Boss").SetActive(phase.boss);
}

void DrawRaidState(Node panel, bool foughtToday, std::string_view damageLabel, std::int64_t damage) {
  panel.Find("State").SetText(foughtToday ? "今日已出战" : "今日可出战");
  panel.Find("State").SetSelected(!foughtToday);
  panel.Find("Attack").SetSelected(!foughtToday);
  panel.Find("Damage").SetText(
      fmt::format("{}：{}", damageLabel, NewActiveCopy::ConvertNum2(static_cast<float>(damage))));
}

std::int64_t RaidScript::Fight(FightScene scene, RaidEnemy enemy) {
  StartBattle2& battle = *StartBattle2::instance;
  battle.OpenFight(std::move(scene));
  battle.UpdateMonsterUI(static_cast<float>(enemy.hp));
  // Read after OpenFight, so that it stands for this fight when ShowLog compares it.
  fightNumber_ = battle.fightsOpened;

  Raid raid = FightRaid(Player(), std::move(enemy), Rng());
  log_ = std::move(raid.log);
  return raid.allhit;
}

void RaidScript::ShowLog(std::string winStr) {
  StartBattle2& battle = *StartBattle2::instance;
  // This runs even when the replay below is skipped.
  battle.UpdateExp();
  if (battle.fightsOpened == fightNumber_) battle.PlayFight(battle.Replay(log_, {std::move(winStr)}));
}

}  // namespace stillpeak
