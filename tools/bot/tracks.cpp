// The upgrade tracks of the cave.

#include "bot/routines.hpp"
#include "core/equipment_upgrades.hpp"
#include "core/item_ids.hpp"
#include "progression/rules/track.hpp"

namespace stillpeak::bot {
namespace {

constexpr int kHiddenWeaponPrice = 49;

struct Altar {
  const Relic& relic;
  const char* button;
  Fund fund;
};

const Altar kAltars[] = {{kArtifactRelic, "ArtifactLV", Fund::Artifact},
                         {kHiddenWeaponRelic, "AnQiLV", Fund::HiddenWeapon}};

// A track is paid for with points or with an item. An entry whose points are null must name an
// item, since CanPay then counts that item in the bag.
struct Climb {
  const Track& track;
  const char* door;
  const char* panel;
  int fromLevel;
  int (*rank)();
  std::int64_t (*points)() = nullptr;  // what pays for it, unless an item does
  const char* item = nullptr;
  std::optional<Fund> fund = std::nullopt;  // that buys the item
};

const Climb kClimbs[] = {
    {kBodyTrack, "TopFunction/QuenchedBody", "QuenchedBodyPanel", 100, [] { return Me().QuenchedBody; },
     nullptr, item_id::kBodyEssence, Fund::Body},
    {kMilitaryTrack, "TopFunction/JunXie", "JunXiePanel", 160, [] { return Me().junxie; },
     []() -> std::int64_t { return Me().loger.dpmCurScore; }},
    {kHonourTrack, "TopFunction/RongYu", "RongYuPanel", 190, [] { return Me().rongyuLV; },
     []() -> std::int64_t { return Me().rongyu; }},
    {kWingTrack, "DongFuPanel/ShenZhuang/ChiBang", "ChiBangPanel", 200, [] { return Me().loger.chibangLV; },
     nullptr, item_id::kFeather, Fund::Wings},
    {kTigerTrack, "DongFuPanel/ShenZhuang/BaiHu", "BaiHuPanel", 250, [] { return Me().baihu.LV; }, nullptr,
     item_id::kTigerCrystal, Fund::Tiger},
    {kDragonTrack, "DongFuPanel/ShenZhuang/QingLong", "QingLongPanel", 350, [] { return Me().qinglong.LV; },
     nullptr, item_id::kDragonCrystal},
};

bool CanPay(Hands& hands, Purse& purse, const Climb& climb) {
  const std::optional<int> cost = climb.track.CostFrom(Tables(), climb.rank());
  // No cost means no rank to pay for, so nothing is spent.
  if (!cost) return false;
  if (climb.points) return climb.points() >= *cost;
  // The fund may fall short, so the bag is counted afterwards. With a cost of 30 and 12 in the
  // bag, a top-up to 30 passes; an entry without a fund, such as the dragon track, has only its 12
  // and fails.
  if (climb.fund) SpendOn(hands, purse, *climb.fund, climb.item, *cost);
  return MyBag().CountOf(climb.item) >= *cost;
}

}  // namespace

void OpenCavePage(Hands& hands, const std::string& door) {
  hands.OpenTab("Other");
  hands.Press("Other/" + door);
}

void RaiseRelics(Hands& hands, Purse& purse) {
  // Procure stands last because it spends: the level and the empty slot are checked before it
  // touches the fund.
  if (Me().lv >= kHiddenWeaponLevel && Me().equipList[slot::kHiddenWeapon].IsEmpty() &&
      Procure(hands, purse, Fund::HiddenWeapon, item_id::kHiddenWeaponMaterial, kHiddenWeaponPrice)) {
    OpenWornPiece(hands, slot::kHiddenWeapon);
  }
  for (const auto& [relic, button, fund] : kAltars) {
    // A reference, so that the lambda below reads the level anew at each call; a copy would never
    // show a gain.
    const Equipment2& piece = Me().equipList[relic.slot];
    const std::optional<int> cost = relic.CostAt(piece.level, Tables());
    if (piece.IsEmpty() || !cost) continue;
    SpendOn(hands, purse, fund, relic.material, *cost);
    if (MyBag().CountOf(relic.material) < *cost) continue;
    hands.OpenTab("Other");
    hands.TapWhileGaining(fmt::format("Other/DongFuPanel/ShenZhuang/{}", button),
                          [&] { return piece.level; });
  }
}

void RaiseTracks(Hands& hands, Purse& purse) {
  for (const Climb& climb : kClimbs) {
    // The level is checked first, as CanPay may already buy the item.
    if (Me().lv < climb.fromLevel || !CanPay(hands, purse, climb)) continue;
    OpenCavePage(hands, climb.door);
    // The rank is handed over as a function, not as a number, so that it can be read again after a
    // tap.
    hands.TapWhileGaining(fmt::format("Other/{}/OneKey", climb.panel), climb.rank);
  }
}

}  // namespace stillpeak::bot
