// The gifts for 100, 150, 240 and 365 days signed in, each given once.
#include <algorithm>

#include "activities/reward_view.hpp"
#include "core/item_ids.hpp"
#include "core/lists.hpp"
#include "core/player.hpp"
#include "inventory/items.hpp"

namespace stillpeak {
namespace {

// `days` is the threshold, the name of the panel row and the number in the claim key, so it must
// be unique in the table.
struct SignInGift {
  int days;
  const char* content;
  ItemStack cards[2];  // the second may be empty
};

constexpr SignInGift kGifts[] = {
    {100, "黄金月卡一张", {{item_id::kGoldMonthCard, 1}, {}}},
    {150, "钻石月卡一张", {{item_id::kDiamondMonthCard, 1}, {}}},
    {240, "黄金月卡一张+钻石月卡一张", {{item_id::kGoldMonthCard, 1}, {item_id::kDiamondMonthCard, 1}}},
    {365, "650充值卡一张", {{item_id::kRechargeCard, 1}, {}}},
};

class Active_FriendGift : public Script {
 public:
  void OnCreate() override;
  void OnShow() override;
  // Claims the gift for `sign` days, which `content` names.
  void AddProp(int sign, const std::string& content);

 private:
  Node Row(int days) const { return Find(std::to_string(days)); }
};

const ScriptType<Active_FriendGift> kSignInGifts("Active_FriendGift");

// For 100 days this gives "GuanAi100". The key is stored in the player's log, so another format
// would make claimed gifts look unclaimed.
std::string KeyOf(int days) {
  return fmt::format("GuanAi{}", days);
}

// The day count is tested first, so a gift that is not reached yet is locked whatever the claim
// list holds.
Claim StateOf(int days) {
  if (Player().SignInDays() < days) return Claim::Locked;
  return Contains(Player().loger.activelist, KeyOf(days)) ? Claim::Done : Claim::Ready;
}

void Active_FriendGift::OnCreate() {
  for (const SignInGift& gift : kGifts) {
    const Node row = Row(gift.days);
    // Holding the gift by reference works because the table has static storage and outlives the
    // panel.
    row.Find("Sure").OnClick([this, &gift] { AddProp(gift.days, gift.content); });
    // The index rises only for cards that are drawn, so an empty stack leaves no gap in the cells.
    for (int i = 0; const ItemStack& card : gift.cards) {
      if (card.count > 0) DrawItem(row.Find(fmt::format("Cell{}", i++)), card.id);
    }
  }
}

void Active_FriendGift::OnShow() {
  for (const SignInGift& gift : kGifts) {
    DrawProgress(Row(gift.days), Player().SignInDays(), gift.days);
    DrawClaim(Row(gift.days), "Sure", StateOf(gift.days));
  }
}

// What is given comes from the table; `content` only fills the messages. A day count that is not
// in the table does nothing.
void Active_FriendGift::AddProp(int sign, const std::string& content) {
  const SignInGift* gift = std::ranges::find(kGifts, sign, &SignInGift::days);
  if (gift == std::end(kGifts)) return;
  // The state is worked out again at the click, so a gift claimed since the row was drawn is not
  // given twice.
  switch (StateOf(sign)) {
    case Claim::Locked:
      ShowTip(fmt::format("需要签到天数达到<color=red>{}</color>天，可领取\n{}", sign, content));
      break;
    case Claim::Done:
      ShowTip("你已经领取过该奖励");
      Row(sign).Hide();
      break;
    case Claim::Ready:
      ShowTip(fmt::format("恭喜你获得了签到{}天奖励\n{}", sign, content));
      GiveItems(gift->cards);
      // Entered before the save, so that the items and the claim are stored together.
      Player().loger.activelist.push_back(KeyOf(sign));
      SaveLocally();
      DrawClaim(Row(sign), "Sure", Claim::Done);
      break;
  }
}

}  // namespace
}  // namespace stillpeak
