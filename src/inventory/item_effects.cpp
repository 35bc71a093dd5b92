/*
 * Maps an item to what one piece of it does. ApplyItemEffect tries the item's type first, then the
 * pack names, then the blind boxes, then the table kEffects, and returns a UseOutcome. The effects
 * change the player, the bag or the screen but do not take the used piece; UseProp does that from
 * the outcome. A Kept from an effect therefore costs the player nothing for that piece.
 */
#include "inventory/item_effects.hpp"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/item_ids.hpp"
#include "core/number_text.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "inventory/mang_he.hpp"
#include "inventory/rules/blind_box.hpp"
#include "inventory/rules/item_packs.hpp"
#include "inventory/rules/skill_books.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

using enum UseOutcome;

// The `shop` column tells real packs and money from look-alikes.
constexpr int kShopOfMoney = 0;
constexpr int kShopOfPacks = 3;

// In the order of PackFamily.
constexpr void (Knapsack2::*kPackOpeners[])(int) = {&Knapsack2::AddStrongGift, &Knapsack2::AddStrongTGGift,
                                                    &Knapsack2::AddLiHeGift, &Knapsack2::AddShengZhuangGift,
                                                    &Knapsack2::AddZhuLingGift};

UseOutcome OpenPack(const Item2& item, ItemPack pack) {
  if (item.shop != kShopOfPacks) return Kept;
  // The family serves as the index, so a change in the order of PackFamily must be made in
  // kPackOpeners too.
  std::invoke(kPackOpeners[static_cast<int>(pack.family)], *Knapsack2::instance, pack.level);
  ShowToast(AnnouncementOf(pack));
  return Repeat;
}

UseOutcome OpenFestivalBox(const Item2& item, bool isLast) {
  // The device check comes first and short-circuits, so a refused player never reaches the draw
  // and no box is opened.
  return !RefuseOnNewDevice() && MangHe::Open(isLast, item.nick) ? Repeat : Kept;
}

UseOutcome CashNote(const Item2& item) {
  if (item.shop != kShopOfMoney) return Kept;
  Player().AddLingshi(item.LSprice);
  return Repeat;
}

// CashNote checks the shop and pays; only the toast is added here.
UseOutcome CashRechargeCard(const Item2& item) {
  if (CashNote(item) == Kept) return Kept;
  ShowToast("获得" + ConvertNum2(static_cast<float>(item.LSprice)) + "KB！");
  return Repeat;
}

// The days are added to those left, so a second card extends the first. The tip counts Coins in
// units of 10,000: 1,800,000 shows as 180.
template <int LogSetting2::*DaysLeft, int Coins, int Days>
UseOutcome StartMonthCard(const Item2& item) {
  Player().AddLingshi(Coins);
  AddTo(Player().loger.*DaysLeft, Days);
  ShowTip(fmt::format("获得{}万KB！\n{}天数增加{}天", Coins / 10000, item.nick, Days));
  Knapsack2::instance->NewMethod2();
  return OnlyOne;
}

UseOutcome SwallowPills(const Item2& item) {
  // Works on the whole stack and ignores the typed count: 3 pills with an att of 5 give 15 points
  // and WholeStack. An att of 0 gives 0 points, and the stack is kept.
  const int points = SaturatingMul(ToInt(item.Count()), item.att);
  if (points <= 0) {
    ShowTip("2意外的错误" + item.nick);
    return Kept;
  }
  Player().AddSignPoint(points);
  ShowToast(fmt::format("可分配属性+{}\n使用潜能丹时无论数量输入多少都会自动使用完", points));
  return WholeStack;
}

UseOutcome LearnSwordArt(const Item2&) {
  if (!LearnIntoEmptySlot(Player(), item_id::kSwordArt)) ShowTip("已经学会此技能");
  return Repeat;
}

// A const char* template argument must point to an object with static storage, so Skill has to be
// a named constant and cannot be a string literal.
template <const char* Skill>
UseOutcome LearnLateSkill(const Item2&) {
  LearnOverWeakestSlot(Player(), Skill);
  return Repeat;
}

UseOutcome ResetPoints(const Item2&) {
  Player().SignPointReset();
  ShowTip("属性重置完毕，可以重新分配属性点");
  return OnlyOne;
}

UseOutcome ChangeSex(const Item2&) {
  HelloBmob2::instance->ChangeSex();
  return Repeat;
}

UseOutcome ResetSignIn(const Item2&) {
  std::vector<std::string>& days = Player().signlist;
  // Calling back() on an empty list would be undefined, so the card is kept when there is no day
  // to overwrite.
  if (days.empty()) {
    ShowTip("还没有签到记录，无需重置");
    return Kept;
  }
  days.back() = "2023/06/23";  // any day long past; the count of days stays
  Knapsack2::instance->showitem.Hide();
  UIManager2::instance->SelectionDownFunction("Other");
  ShowTip("使用签到卡成功，可以再次签到");
  return OnlyOne;
}

// The panel takes the item itself, once it has done its work.
UseOutcome HandOverTo(std::string_view panel) {
  Knapsack2::instance->showitem.Hide();
  At(panel).Show();
  // Kept makes UseProp return before it takes, saves or redraws anything.
  return Kept;
}

UseOutcome OpenEquipmentBox(const Item2& item) {
  Knapsack2::instance->OpenEquipBOX(item);
  return Repeat;
}

UseOutcome OpenRushPack(const Item2& item) {
  Knapsack2::instance->OpenEquipGift(item);
  return Repeat;
}

struct NamedEffect {
  std::vector<std::string_view> names;
  // A plain function pointer, to which the lambdas in the table convert because they capture
  // nothing.
  UseOutcome (*apply)(const Item2&);
};

const NamedEffect kEffects[] = {
    {{"6R充值卡", "29R充值卡", "57R充值卡", "122R充值卡", "330R充值卡", "650R充值卡"}, CashRechargeCard},
    {{"10万KB", "20万KB", "50万KB", "100万KB"}, CashNote},
    {{"黄金月卡"}, StartMonthCard<&LogSetting2::goldCard, 1'800'000, 30>},
    {{"钻石月卡"}, StartMonthCard<&LogSetting2::GemCard, 3'600'000, 30>},
    {{"至尊月卡"}, StartMonthCard<&LogSetting2::MaxCard, 7'600'000, 999>},
    {{"潜能丹", "高级潜能丹", "超级潜能丹", "特级潜能丹", "狂怒潜能丹", "完美潜能丹", "卓越潜能丹",
      "终极潜能丹", "至尊潜能丹", "无双潜能丹", "天罡潜能丹", "国庆纪念章", "龙息水晶"},
     SwallowPills},
    {{"狂风剑法"}, LearnSwordArt},
    {{"天罚"}, LearnLateSkill<item_id::kHeavensWrath>},
    {{"越战越勇"}, LearnLateSkill<item_id::kGrowingCourage>},
    {{"洗髓丹"}, ResetPoints},
    {{"转性丹"}, ChangeSex},
    {{"签到重置卡"}, ResetSignIn},
    {{"改名卡"}, [](const Item2&) { return HandOverTo("OtherPanel/ChangeNick"); }},
    {{"宝石转换符"}, [](const Item2&) { return HandOverTo("OtherPanel/GemChange"); }},
    {{"普通装备箱", "高级装备箱", "超级装备箱", "特级装备箱", "终极装备箱", "至尊装备箱"}, OpenEquipmentBox},
    {{"萌新冲级礼包", "筑基冲级礼包", "金丹冲级礼包", "元婴冲级礼包"}, OpenRushPack},
};

}  // namespace

UseOutcome ApplyItemEffect(const Item2& item, bool isLastPiece) {
  // The att is stored as text, in one list for head pictures and another for frames: 12 becomes
  // "12".
  if (item.smallType == "头像" || item.smallType == "框") {
    LogSetting2& log = Player().loger;
    (item.smallType == "头像" ? log.iconlist : log.sidelist).push_back(std::to_string(item.att));
    return Repeat;
  }
  if (const std::optional<ItemPack> pack = PackNamed(item.nick)) return OpenPack(item, *pack);
  if (IsBlindBox(item.nick)) return OpenFestivalBox(item, isLastPiece);
  for (const NamedEffect& effect : kEffects) {
    if (Contains(effect.names, item.nick)) return effect.apply(item);
  }
  return Repeat;
}

}  // namespace stillpeak
