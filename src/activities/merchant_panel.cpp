// The wandering merchant's stall.
#include "activities/period_panel.hpp"
#include "activities/rules/merchant.hpp"
#include "core/date_time.hpp"
#include "core/player.hpp"
#include "inventory/items.hpp"
#include "shell/admit.hpp"

namespace stillpeak {
namespace {

// The stock is chosen from the date once, in `OnCreate`. Each good can be bought once a period,
// and all cost `kMerchantPrice`, whatever their count.
class Active_YunYouShop : public PeriodPanel {
 public:
  void OnCreate() override;
  void OnShow() override;
  // Asks to buy `count` of the item `ccnick` from the row named `nick`, whose index is `code`.
  void StrongGift(const std::string& ccnick, const std::string& nick, int code, int count) const;

 private:
  // Named after the position among the day's goods, not after the item. On 3 May 2024 the first
  // good's full key is "2024-5-08yy-0".
  static std::string OfferOf(int index) { return fmt::format("yy-{}", index); }
  // Says why not.
  static bool MayBuy(const std::string& key);
};

const ScriptType<Active_YunYouShop> kMerchantPanel("Active_YunYouShop");

std::string GoodText(std::string_view id, int count) {
  return fmt::format("{}*{}", ItemName(id), count);
}

void Active_YunYouShop::OnCreate() {
  // `index` starts at -1 and is raised first in the body, so that the `continue` for an empty good
  // cannot skip the count.
  for (int index = -1; const ItemStack good : MerchantGoodsOn(Now())) {
    ++index;
    if (good.id.empty()) {
      // An empty good still uses up its row, which keeps the row number equal to `index`; the
      // handler below finds its row by that number.
      SkipRow();
      continue;
    }
    const Node row = AddOffer(OfferOf(index), [this, good, index] {
      StrongGift(std::string(good.id), RowName(index), index, good.count);
    });
    row.Find("Text").SetText(GoodText(good.id, good.count));
    DrawItem(row.Find("Cell"), good.id);
  }
}

void Active_YunYouShop::OnShow() {
  ShowTip("走过路过不要错过\n所有商品只要1000万！！！");
  ShowOffers("已经购买完所有商品");
}

// The second check runs only if the first admits, so a good already bought is refused before the
// coins are looked at.
bool Active_YunYouShop::MayBuy(const std::string& key) {
  return Admit(!IsTaken(key), "此商品限量，只能购买一次") &&
         Admit(Player().lingshi >= kMerchantPrice, "货币不足，无法购买");
}

void Active_YunYouShop::StrongGift(const std::string& ccnick, const std::string& nick, int code,
                                   int count) const {
  const std::string key = GetJson(OfferOf(code));
  if (!MayBuy(key)) return;
  // The strings are copied into the handler because the arguments may be gone when the player
  // answers. The key is copied as well, so the purchase counts for the period in which it was
  // asked for.
  Confirm("是否要花费1000万KB\n购买" + GoodText(ccnick, count), [=, this] {
    // Checked again because the coins or the record may have changed while the question was open.
    if (!MayBuy(key)) return;
    // Payment, item and record all come before the save, so that it holds all three.
    Player().AddLingshi(-kMerchantPrice);
    GiveItem(ccnick, count);
    MarkTaken(key, nick);
    SaveAndUpload();
    RefreshTopBar();
  });
}

}  // namespace
}  // namespace stillpeak
