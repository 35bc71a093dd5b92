/*
 * Lists the merchant's nine stacks for a given moment, of which only the box in the fourth place
 * depends on the date.
 */
#include "activities/rules/merchant.hpp"

#include "activities/rules/calendar.hpp"
#include "core/date_time.hpp"
#include "core/item_ids.hpp"

namespace stillpeak {
namespace {

// The merchant-day test comes first, so the rest only sorts days that qualify: up to the 3rd, the
// 16th, and whatever remains.
std::string_view BoxOfTheDay(DateTime now) {
  if (!IsMerchantDay(now)) return {};
  if (now.Day() <= 3) return item_id::kDragonYearBox;
  return now.Day() == 16 ? item_id::kMidAutumnBox : item_id::kDoubleElevenBox;
}

}  // namespace

MerchantGoods MerchantGoodsOn(DateTime now) {
  return {{{item_id::kFeather, 20'000},
           {item_id::kHiddenWeaponMaterial, 3000},
           {item_id::kOutfitShard, 2000},
           {BoxOfTheDay(now), 15},
           {item_id::kPointResetPill, 15},
           {item_id::kStarUpStone, 1500},
           {item_id::kTianGangStone, 120},
           {item_id::kBlessingStone, 40},
           {item_id::kEnhanceStone, 1200}}};
}

}  // namespace stillpeak
