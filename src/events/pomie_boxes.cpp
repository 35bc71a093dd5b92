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
  for (const MeritBox& box : kMeritBoxes) {
    CardOf(box, node()).Find("Other").OnClick([this, &box] { Claim(box); });
    CardOf(box, node()).Find(box.state).OnClick([this, &box] { ShowContents(box); });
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
    card.Find("Other").SetSelected(claimable && !std::exchange(suggested, true));
    for (int i = 0; const ItemStack& stack : BoxRewards(box, Player().lv, secondPart)) {
      DrawItem(card.Find(fmt::format("Reward{}", i++)), stack.id, stack.count);
    }
  }
  Find("BoxPanle").Show();
}

void DaPoMie::Claim(const MeritBox& box) {
  if (Refused(BoxRefusal(box, pb, Player(), Now()))) return;
  Player().loger.pomieGet.push_back(ClaimKey(box, pb));
  GiveItems(BoxRewards(box, Player().lv, secondPart));
  OpenPanel();
  OpenBox();
  SaveAndUpload();
}

void DaPoMie::ShowContents(const MeritBox& box) const {
  std::string text = "条件达成后可领取如下奖励";
  for (const ItemStack& stack : BoxRewards(box, Player().lv, secondPart)) {
    text += fmt::format("\n{}*{}", ItemName(stack.id), stack.count);
  }
  ShowTip(text);
}

}  // namespace stillpeak
