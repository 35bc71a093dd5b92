/*
 * Draws the merit boxes and pays them out. BindBoxes ties each card to NewMethod, which either
 * lists the contents through NewMethod1 or claims the box. A claim is a ClaimKey added to the
 * player's pomieGet; OpenBox looks it up there to draw the card open or closed.
 */
#include "core/player.hpp"
#include "events/pomie_panel.hpp"
#include "inventory/items.hpp"
#include "shell/admit.hpp"

namespace stillpeak {
namespace {

Node CardOf(const MeritBox& box, Node panel) {
  return panel.Find("BoxPanle").Find(box.state);
}

}  // namespace

void DaPoMie::BindBoxes() {
  Find("Box").OnClick([this] { OpenBox(); });
  // The handlers keep a reference to the box, so the elements of kMeritBoxes must outlive the
  // buttons.
  for (const MeritBox& box : kMeritBoxes) {
    CardOf(box, node()).Find("Other").OnClick([this, &box] { NewMethod(box, /*onlytip=*/false); });
    CardOf(box, node()).Find(box.state).OnClick([this, &box] { NewMethod(box, /*onlytip=*/true); });
  }
}

void DaPoMie::OpenBox() {
  Find("MonsterList/Viewport/Content/Monster_0").ScrollToTop();
  GetPart();
  bool suggested = false;
  for (const MeritBox& box : kMeritBoxes) {
    const Node card = CardOf(box, node());
    const bool claimed = Contains(Player().loger.pomieGet, ClaimKey(box, pb));
    card.Find("Content").SetText(BoxProgressText(box, pb.score, Player().pp.round));
    card.Find(box.state).SetPicture(fmt::format("UI/Map/PoMie/{}{}", box.metal, claimed ? "Open" : "Close"));
    card.Find("Other/Text").SetText(claimed ? "已领取" : "领取");
    const bool claimable = BoxRefusal(box, pb, Player(), Now()).empty();
    // The exchange runs only for a claimable box, so just the first one is selected: with box 1
    // claimed and 2 and 3 claimable, that is 2.
    card.Find("Other").SetSelected(claimable && !std::exchange(suggested, true));
    for (int i = 0; const ItemStack& stack : BoxRewards(box, Player().lv, secondPart)) {
      DrawItem(card.Find(fmt::format("Reward{}", i++)), stack.id, stack.count);
    }
  }
  Find("BoxPanle").Show();
}

void DaPoMie::NewMethod(const MeritBox& box, bool onlytip) {
  const std::array<ItemStack, 3> rewards = BoxRewards(box, Player().lv, secondPart);
  if (onlytip) return NewMethod1(rewards);
  if (Refused(BoxRefusal(box, pb, Player(), Now()))) return;
  // The key goes in before OpenBox, which then draws the box as claimed, and before the save,
  // which needs both key and items.
  Player().loger.pomieGet.push_back(ClaimKey(box, pb));
  GiveItems(rewards);
  OpenPanel();
  OpenBox();
  SaveAndUpload();
}

void DaPoMie::NewMethod1(std::span<const ItemStack> contents) {
  std::string text = "条件达成后可领取如下奖励";
  for (const ItemStack& stack : contents) {
    text += fmt::format("\n{}*{}", ItemName(stack.id), stack.count);
  }
  ShowTip(text);
}

}  // namespace stillpeak
