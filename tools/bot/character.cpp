// The pages of the Role tab.

#include <algorithm>
#include <span>

#include "bot/routines.hpp"
#include "core/item_ids.hpp"
#include "progression/rules/martial_books.hpp"
#include "progression/rules/skills.hpp"
#include "progression/rules/track.hpp"
#include "progression/rules/vip.hpp"

namespace stillpeak::bot {
namespace {

constexpr int kPagesLevel = 50;
constexpr int kMartialArtsStage = 5'000'501;
constexpr int kBooksThatCount = 4;
// Month cards are kept running from this VIP level on.
constexpr int kCardsFromVip = 4;

// The field and its button's name share a row, so the lowest attribute leads straight to its
// press.
constexpr std::pair<int PlayerCopy::*, const char*> kAttributes[] = {
    {&PlayerCopy::signAttack, "Attack"}, {&PlayerCopy::signDefence, "Defence"}, {&PlayerCopy::signHP, "HP"}};
constexpr std::pair<int LogSetting2::*, const char*> kSkillBooks[] = {
    {&LogSetting2::kf, item_id::kSwordArt},
    {&LogSetting2::yz, item_id::kGrowingCourage},
    {&LogSetting2::tf, item_id::kHeavensWrath}};

// The learned skill whose next level is the cheapest.
std::optional<int> CheapestSkill() {
  std::optional<int> cheapest;
  const SkillBar& bar = Me().skilllist;
  for (int slot = 0; slot < kSkillBarSize; ++slot) {
    // Leaving out refused skills lets RaiseSkills end: when none can be raised, this returns
    // nothing and its loop stops.
    if (!UpgradeTermsOf(bar[slot], Me()).refusal.empty()) continue;
    // Compares levels, not prices, taking a lower level as cheaper. On a tie the earlier slot
    // stays: levels 3, 2, 2 give slot 1.
    if (!cheapest || bar[slot].level < bar[*cheapest].level) cheapest = slot;
  }
  return cheapest;
}

}  // namespace

void OpenRolePage(Hands& hands, const std::string& tab) {
  if (!hands.Shown("Role")) hands.OpenTab("Role");
  hands.Press("Role/TopFunction/" + tab);
}

void AssignFreePoints(Hands& hands) {
  if (Me().canSignPoint == 0) return;
  // A tie goes to the earlier row, so three equal values choose Attack.
  const auto* least =
      std::ranges::min_element(kAttributes, {}, [](const auto& row) { return Me().*row.first; });
  hands.OpenTab("Role");
  hands.Press("Role/RolePanle/ChangePoint");
  hands.Press(fmt::format("Role/ChangePoint/{}/Sure", least->second));
}

void LearnSkills(Hands& hands) {
  for (const auto& [bought, book] : kSkillBooks) {
    // A non-zero field marks a book as bought, and Use runs only if the purchase went through.
    if (Me().loger.*bought == 0 && Buy(hands, book, 1)) Use(hands, book);
  }
}

void RaiseSkills(Hands& hands, Purse& purse) {
  if (Me().lv < kPagesLevel) return;
  // The choice is made anew after each upgrade, as the raised skill may no longer be the cheapest.
  // The loop ends when no skill can be raised or the pages cannot be procured.
  while (const std::optional<int> slot = CheapestSkill()) {
    const ItemStack pages = UpgradeTermsOf(Me().skilllist[*slot], Me()).pages;
    if (!Procure(hands, purse, Fund::Skills, std::string(pages.id), pages.count)) return;
    OpenRolePage(hands, "Skill");
    hands.Press(fmt::format("Role/SkillPanel/SkillGroup/Button_{:02}", *slot));
    hands.Press(fmt::format("Role/SkillPanel/SelectSkill/SkillGroup/Button_{:02}", *slot));
    hands.Press("Role/SkillPanel/Introduce/Upgrade");
  }
}

void SeekPromotion(Hands& hands) {
  const std::optional<int> prestige = kPostTrack.CostFrom(Tables(), Me().jobQuality);
  if (!prestige || Me().Kills() < *prestige) return;
  OpenRolePage(hands, "Job");
  hands.TapWhileGaining("Role/JobPanel/Upgrade", [] { return Me().jobQuality; });
}

void StudyMartialBooks(Hands& hands) {
  // Studying does not move the stage, so the loop ends by the returns inside: the lowest book is
  // at the top level, or fragments run short.
  while (Me().autoMapBattle >= kMartialArtsStage) {
    const auto levels = std::span(Me().heart).first(kBooksThatCount);
    const auto lowest = std::ranges::min_element(levels);
    if (*lowest >= kMartialBookTopLevel) return;
    if (MyBag().CountOf(item_id::kManualFragment) < MartialBookCost(*lowest)) return;
    if (!hands.Shown("Role/HeartPanel")) OpenRolePage(hands, "Heart");
    // The position within the span names the button: levels 5, 4, 4, 6 press BOOK1.
    hands.Press(fmt::format("Role/HeartPanel/BOOK{}/Button", lowest - levels.begin()));
  }
}

void BuyPrivileges(Hands& hands, Purse& purse) {
  // Procure stands last because it may spend: it runs only at a high enough VIP level with both
  // card fields at 0.
  if (Me().vip >= kCardsFromVip && Me().loger.goldCard == 0 && Me().loger.GemCard == 0 &&
      Procure(hands, purse, Fund::Privileges, item_id::kGoldMonthCard, 1)) {
    Use(hands, item_id::kGoldMonthCard);
  }
  const std::optional<std::int64_t> price = VipPrice(Me().vip);
  // The purse is asked before any press, and not at all when VipPrice gives no price.
  if (!price || !purse.Take(Fund::Privileges, *price)) return;
  OpenRolePage(hands, "ZhuFu");
  hands.Press("Role/ZhuFuPanel/VIP");
  hands.PressAndConfirm("Role/ZhuFuPanel/VIPPanel/Upgrade");
  hands.Leave("Role/ZhuFuPanel/VIPPanel");
}

void SwitchOffHangUpPrivilege(Hands& hands) {
  if (!Me().loger.hangvip) return;
  OpenRolePage(hands, "ZhuFu");
  hands.PressAndConfirm("Role/ZhuFuPanel/HangVip");
}

}  // namespace stillpeak::bot
