// Achievements, and the activities of the Role tab.

#include <algorithm>

#include "activities/rules/achievements.hpp"
#include "activities/rules/ascension.hpp"
#include "activities/rules/calendar.hpp"
#include "activities/rules/fund.hpp"
#include "activities/rules/gift_packs.hpp"
#include "activities/rules/merchant.hpp"
#include "bot/routines.hpp"
#include "core/item_ids.hpp"
#include "core/text.hpp"

namespace stillpeak::bot {
namespace {

constexpr int kAchievementLevel = 130;
constexpr int kActivityLevel = 100;
constexpr int kSignInGiftLevel = 500;
constexpr const char* kCategories[] = {"0", "1", "2", "3", "4", "5", "6", "7", "9", "10", "11"};
constexpr int kSignInGiftDays[] = {100, 150, 240, 365};
constexpr const char* kFundButtons[kFundTiers] = {"LV3000", "LV10000", "LV50000"};
// The merchant's best bargains, by their rows.
constexpr int kWantedGoods[] = {2, 0, 1};

// Ties a gift pack to the button and panel that claim it. The pack is held by reference and has to
// outlive the row.
struct PackDoor {
  const GiftPack& pack;
  const char* button;
  const char* panel;
  int fromLevel;
  bool daily;  // or else only on the gift-pack days
};

const PackDoor kPacks[] = {{kStrengthenPack, "StrongGift", "StrongPanel", 200, false},
                           {kOutfitPack, "ShenZhuangGift", "ShenZhuangPanel", 500, false},
                           {kZhuLingPack, "ZhuLingGift", "ZhuLingPanel", 600, false},
                           {kBattlePassPack, "ZhanLing", "ZhanLingPanel", 100, true}};

// Gives the path of the activity's panel.
std::string OpenActivity(Hands& hands, const std::string& button, const std::string& panel) {
  // Goes in from the tab each time, so a caller need not know which page is open.
  hands.OpenTab("Role");
  OpenRolePage(hands, "Avtive");
  hands.Press("Role/AvtivePanel/" + button);
  return "Role/AvtivePanel/" + panel;
}

bool IsTaken(DateTime now, const std::string& offer) {
  // The log holds the period's key followed by the offer's, so the same offer counts as untaken
  // once the period key changes.
  return Contains(Me().loger.newActivelist, PeriodKey(now) + offer);
}

void ClaimPack(Hands& hands, const PackDoor& door) {
  if (Me().lv < door.fromLevel || !(door.daily || IsGiftPackDay(hands.Clock()))) return;
  std::string panel;
  for (std::size_t row = 0; row < door.pack.rows.size(); ++row) {
    const int target = door.pack.rows[row].target;
    // Takes the targets as rising, so the first one out of reach ends the search. With targets 10,
    // 20 and 30 and a set level of 25, only rows 0 and 1 are considered.
    if (door.pack.setLevel(Me()) < target) break;
    if (IsTaken(hands.Clock(), door.pack.keyPrefix + std::to_string(target))) continue;
    // Opened for the first claimable row and kept for the rest, so nothing is opened when there is
    // no claim.
    if (panel.empty()) panel = OpenActivity(hands, door.button, door.panel);
    hands.Press(fmt::format("{}/Item_{}", panel, row));
  }
}

void ClaimAscension(Hands& hands) {
  const ZhanLiFeiSheng& race = Me().loger.zhanli;
  const auto steps = StepsAhead(race);
  // The tests for emptiness come first, so that steps[0] exists when it is read.
  if (race.maxcelist.empty() || steps.empty() || !steps[0].IsPassed(AscensionGain(race))) return;
  const std::string panel = OpenActivity(hands, "ZhanLiFeiSheng", "ZhanLiFeiShengPanel");
  if (hands.Shown(panel)) hands.TapWhileGaining(panel + "/Button", [&] { return race.cur; });
}

void ClaimSignInGifts(Hands& hands) {
  for (const int days : kSignInGiftDays) {
    // The days rise, so the first gift out of reach ends the search: after 200 sign-ins only those
    // for 100 and 150 days are considered.
    if (Me().lv < kSignInGiftLevel || Me().SignInDays() < days) return;
    if (Contains(Me().loger.activelist, fmt::format("GuanAi{}", days))) continue;
    hands.Press(fmt::format("{}/{}/Sure", OpenActivity(hands, "FriendGift", "FriendGiftPanel"), days));
  }
}

std::string OpenFund(Hands& hands) {
  return OpenActivity(hands, "YuanBaoTouZi", "YuanBaoTouZiPanel");
}

void Invest(Hands& hands, Purse& purse) {
  // getin is read again on each turn, so the loop ends once an investment is running.
  for (int number = 1; number <= kFundTiers && Me().loger.touzi.getin == 0; ++number) {
    const FundTier& tier = *FindFundTier(number);
    if (tier.IsBought(Me().loger.touzi)) continue;
    // Gives up here rather than trying the next tier, so a tier the purse refuses is not passed
    // over for a later one.
    if (!purse.Take(Fund::Investment, tier.price)) return;
    const std::string panel = OpenFund(hands);
    hands.Press(panel + "/" + kFundButtons[number - 1]);
    hands.PressAndConfirm(panel + "/Sure");
  }
}

void VisitMerchant(Hands& hands, Purse& purse) {
  if (!IsMerchantDay(hands.Clock())) return;
  for (const int row : kWantedGoods) {
    const bool useless = MerchantGoodsOn(hands.Clock())[row].id == item_id::kOutfitShard &&
                         Me().jatt.shenxiang != kNiTianAspect;
    if (useless || IsTaken(hands.Clock(), fmt::format("yy-{}", row))) continue;
    // The rows come in order of preference, so a refusal by the purse ends the visit instead of
    // falling back on a lesser bargain.
    if (!purse.Take(Fund::Merchant, kMerchantPrice)) return;
    hands.PressAndConfirm(
        fmt::format("{}/Item_{}", OpenActivity(hands, "YunYouShop", "YunYouShopPanel"), row));
  }
}

}  // namespace

void ClaimAchievements(Hands& hands) {
  if (Me().lv < kAchievementLevel) return;
  for (const char* category : kCategories) {
    const std::vector<ChengJiuItem> rows = AchievementsOf(Tables().achievements, category);
    const auto next =
        std::ranges::find_if(rows, [](const ChengJiuItem& row) { return !IsClaimed(row, Me()); });
    // Only the first unclaimed row of a category is considered, so each call claims at most one
    // per category. The last press below takes the list's first entry, which relies on the panel
    // putting that row on top.
    if (next == rows.end() || !IsReached(*next, Me())) continue;
    OpenCavePage(hands, "TopFunction/ChengJiu");
    hands.Press(fmt::format("Other/ChengJiuPanel/Menu/Viewport/Content/SelectMonster{}", category));
    hands.Press("Other/ChengJiuPanel/Child/Viewport/Content/SelectMonster_0/Battle");
  }
}

void ClaimActivities(Hands& hands) {
  if (Me().lv < kActivityLevel) return;
  const TouZi& fund = Me().loger.touzi;
  // Pressed only while an investment runs and list2 lacks today's key. The same button confirms a
  // new investment in Invest.
  if (fund.getin != 0 && !Contains(fund.list2, hands.Clock().DayKey()))
    hands.Press(OpenFund(hands) + "/Sure");
  for (const PackDoor& door : kPacks) ClaimPack(hands, door);
  ClaimAscension(hands);
  ClaimSignInGifts(hands);
}

void TakeOffers(Hands& hands, Purse& purse) {
  Invest(hands, purse);
  VisitMerchant(hands, purse);
}

}  // namespace stillpeak::bot
