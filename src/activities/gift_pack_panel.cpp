// The four gift packs: one panel, made from four descriptions.
#include "activities/period_panel.hpp"
#include "activities/reward_view.hpp"
#include "activities/rules/gift_packs.hpp"
#include "inventory/items.hpp"
#include "shell/admit.hpp"

namespace stillpeak {
namespace {

// `OnCreate` makes one row for each gift of the pack, `OnShow` brings progress and claims up to
// date, and a click ends in `StrongGift`.
class GiftPackPanel : public PeriodPanel {
 public:
  explicit GiftPackPanel(const GiftPack& pack) : pack_(pack) {}

  void OnCreate() override;
  void OnShow() override;
  // Claims `cc` of the pack's item from the row named `nick`, which needs the set level `target`.
  void StrongGift(int cc, const std::string& nick, int target) const;

 private:
  // The target level is part of the name, so each row of a pack is recorded separately.
  std::string OfferOf(int target) const { return pack_.keyPrefix + std::to_string(target); }

  // Held by reference, so the pack must outlive the panel; the packs given as template arguments
  // have static storage.
  const GiftPack& pack_;
};

// Binds a pack at compile time, which gives each panel its own type with a constructor that takes
// no arguments.
template <const GiftPack& Pack>
struct PanelOf : GiftPackPanel {
  PanelOf() : GiftPackPanel(Pack) {}
};

const ScriptType<PanelOf<kStrengthenPack>> kStrengthenPanel("Active_GiftPackStrong");
const ScriptType<PanelOf<kOutfitPack>> kOutfitPanel("Active_GiftPackShenZhuang");
const ScriptType<PanelOf<kZhuLingPack>> kZhuLingPanel("Active_GiftPackZhuling");
const ScriptType<PanelOf<kBattlePassPack>> kBattlePassPanel("Active_ZhanLing");

void GiftPackPanel::OnCreate() {
  for (int i = 0; const GiftRow gift : pack_.rows) {
    // The row's name is fixed when the handler is made, and `gift` is copied, so a later click
    // does not depend on the loop's variables.
    const Node row = AddOffer(OfferOf(gift.target), [this, gift, name = RowName(i++)] {
      StrongGift(gift.count, name, gift.target);
    });
    row.Find("Text").SetText(pack_.RowText(gift));
    DrawItem(row.Find("Cell"), pack_.itemId, gift.count);
  }
}

void GiftPackPanel::OnShow() {
  const int level = pack_.setLevel(Player());
  // Walks the pack in the same order as `OnCreate`, which is what matches row i with its gift.
  for (int i = 0; const GiftRow gift : pack_.rows) {
    const Node row = Find(RowName(i++));
    DrawProgress(row, level, gift.target);
    // `Claim::Done` is not needed here, since `ShowOffers` hides the rows already claimed.
    DrawClaim(row, "State", level >= gift.target ? Claim::Ready : Claim::Locked);
  }
  ShowOffers("已经领取完所有奖励");
}

void GiftPackPanel::StrongGift(int cc, const std::string& nick, int target) const {
  // The key is built at the click, so it belongs to the period of the claim, not to the one in
  // which the page was opened. A locked row can be clicked too, hence the level check that
  // follows.
  const std::string key = GetJson(OfferOf(target));
  if (!Admit(pack_.setLevel(Player()) >= target, pack_.Refusal(target))) return;
  if (!Admit(!IsTaken(key), "已经领取过")) return;
  GiveItem(pack_.itemId, cc);
  MarkTaken(key, nick);
  SaveLocally();
}

}  // namespace
}  // namespace stillpeak
