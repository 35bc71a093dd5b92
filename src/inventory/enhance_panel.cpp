/*
 * Shows what enhancing the selected worn piece would bring and lets the player add a blessing item
 * or switch on the assisted mode. Init opens or refreshes the panel and leads to DrawOffer, which
 * draws from the slot's level and from blessingID. Choosing a blessing stores its id first and
 * then refreshes through Init, so text and picture agree. The assisted mode keeps its switch and
 * target level in members, and tipNum counts down how often its explanations still appear.
 */
#include "inventory/enhance_panel.hpp"

#include <algorithm>
#include <cstdio>

#include "core/attributes.hpp"
#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "core/number_text.hpp"
#include "core/player.hpp"
#include "core/quality_color.hpp"
#include "core/text.hpp"
#include "inventory/bag_screen.hpp"
#include "inventory/item_rows.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "inventory/rules/blessing_items.hpp"
#include "inventory/rules/enhancement.hpp"
#include "shell/admit.hpp"

namespace stillpeak {
namespace {

const ScriptType<EnhanceEquipment> kEnhancePanel("EnhanceEquipment");

constexpr int kBlessingButtons = 12;
// Of the countdown tipNum.
constexpr int kExplainDownTo = 2;
// Compared after the countdown has been lowered. At 5 the explanation and the warning both appear,
// from 4 to 2 only the explanation, and at 1 neither.
constexpr int kWarnDownTo = 5;

Node AutoSettings() {
  return At("OtherPanel/StrongSetting");
}

// The order of the tests matters: a safe level gets the reassuring note even when it lies at or
// above the level where drops begin. The 12 and the 30% are fixed text and do not follow
// kDropsFromLevel.
std::string RiskNote(int level) {
  if (IsSafeLevel(level)) return fmt::format("{}强化至{}时不会掉级", level, level + 1);
  if (level >= kDropsFromLevel) return "<color=red>强化等级>=12时\n失败有30%概率会掉1级</color>";
  return "角色80级以上可以强化装备\n使装备的基础属性增加";
}

void DrawStep(Node side, int level) {
  const float multiplier = EnhancementMultiplier(level, Tables());
  side.Find("Level").SetText(fmt::format("+{}", level));
  // The multiplier includes the base itself, so 1.25 is shown as +25%.
  side.Find("Gain").SetText(fmt::format("基础属性+{}%", FormatFixed((multiplier - 1) * 100, 0)));
}

}  // namespace

void EnhanceEquipment::OnCreate() {
  bu = Find("Sure");
  bu.OnClick([this] { PressSure(); });
  for (const char* button : {"BG", "Return"}) Find(button).OnClick([this] { CloseSelectBless(); });
  for (const char* button : {"BlessingProp", "Panel/NoBlessing"}) {
    Find(button).OnClick([this] { ShowBlessingProp(); });
  }
  Find("Setting").OnClick([this] { StrongSetting(); });
  AutoSettings().Find("Image/Toggle").OnToggle([this](bool state) { OpenStrongAuto(state); });
}

// The level belongs to the slot, not to the piece. The selected piece must therefore be a worn
// one, or there is no slot to read.
int EnhanceEquipment::Level() {
  return Player().strongList[ShownSlot()];
}

// Chances are counted in hundredths of a percent: Init divides by 100, so 2550 reads 25.50%.
int EnhanceEquipment::GetPerson(const std::string& blessid) {
  return EnhanceChance(Level(), blessid, Tables().ratelist);
}

// Gives 0 both when no blessing is chosen and when the chosen one is no longer in the bag.
int EnhanceEquipment::BlessingUseMax() const {
  const Item2* entry = blessingID.empty() ? nullptr : Knapsack2::instance->GetBagItem(blessingID);
  return entry ? entry->useMax : 0;
}

// With init set the panel starts afresh: the blessing is dropped, its list closed and the button
// enabled. Without it only the contents are redrawn. The text uses the argument while DrawOffer
// uses blessingID, so a caller passing a blessing must have stored the same id before.
void EnhanceEquipment::Init(const Item2* bless, bool init) {
  if (init) {
    blessingID.clear();
    CloseBlessingList();
    node().Show();
    Find("Sure").SetEnabled(true);
  }
  Find("Panel/Text_02")
      .SetText(
          fmt::format("<color=yellow>需要强化的装备:</color>{}<color=yellow>\n装备目前强化等级:</color>{}"
                      "<color=yellow>\n强化必要材料:1/</color>{}<color=yellow>\n使用祝福道具:</color>{}"
                      "<color=yellow>\n强化成功率:</color>{}%",
                      GetQualityColor(Knapsack2::instance->curE), Level(), Held(item_id::kEnhanceStone),
                      bless ? GetQualityColor(*bless) : "无",
                      FormatFixed(static_cast<float>(GetPerson(bless ? bless->id : "")) / 100, 2)));
  Find("Panel/Text_01").SetText(RiskNote(Level()));
  DrawOffer();
}

void EnhanceEquipment::DrawOffer() const {
  const int level = Level();
  DrawEquipment(Find("Panel/Cell"), Knapsack2::instance->curE);
  DrawStep(Find("Panel/Now"), level);
  DrawStep(Find("Panel/Next"), LevelOnSuccess(level, BlessingUseMax()));

  // Capped at 1 so that a chance above certainty neither overfills the bar nor reads more than
  // 100%.
  const float chance = std::min(static_cast<float>(GetPerson(blessingID)) / kCertain, 1.f);
  Find("Panel/Chance").SetFill(chance);
  Find("Panel/ChanceText").SetText(fmt::format("成功率 {}%", FormatGeneral(chance * 100)));

  DrawCost(Find("Panel/Stone"), item_id::kEnhanceStone, 1);
  Find("Panel/Blessing").Hide();
  Find("Panel/NoBlessing").SetActive(blessingID.empty());
  if (!blessingID.empty()) DrawCost(Find("Panel/Blessing"), blessingID, 1);
  Find("Setting").SetSelected(autoStrong);
  Find("Setting").SetText(autoStrong ? "辅助：开" : "辅助：关");
}

// Without a blessing, or with some left, the whole panel is refreshed. Once the blessing is used
// up, the player is warned and only the offer is redrawn; blessingID stays set.
void EnhanceEquipment::UpdateBlessUI() {
  if (blessingID.empty()) return Init(nullptr, false);
  if (Held(blessingID) > 0) return Init(Knapsack2::instance->GetBagItem(blessingID), false);
  ShowTip("警告！祝福道具已经用完:" + ItemName(blessingID));
  DrawOffer();
}

void EnhanceEquipment::Getl1l1l1ll1R() const {
  fmt::print(stderr, "{}\n", ConvertNum2(static_cast<float>(ll1ll1R)));
}

// The result tells whether the list was open, which lets one button act in two steps:
// CloseSelectBless leaves the panel itself until the second press, and ShowBlessingProp works as a
// switch.
bool EnhanceEquipment::CloseBlessingList() const {
  const Node list = Find("Panel/SelectBless");
  const bool wasOpen = list.IsActive();
  list.Hide();
  return wasOpen;
}

void EnhanceEquipment::CloseSelectBless() const {
  if (!CloseBlessingList()) node().Hide();
}

void EnhanceEquipment::ShowBlessingProp() {
  if (CloseBlessingList()) return;
  if (!Admit(Level() >= kBlessingsFromLevel, "强化等级>=15才可以使用祝福道具")) return;
  const Node list = Find("Panel/SelectBless");
  const std::vector<Item2> items = UsableBlessings(*Knapsack2::instance, Level());
  // With 3 usable items buttons 0 to 2 are shown and 3 to 11 hidden; items beyond the twelfth get
  // no button.
  for (int i = 0; i < kBlessingButtons; ++i) {
    const Node button = list.Find(fmt::format("Button_{}", i));
    button.SetActive(i < std::ssize(items));
    if (!button.IsActive()) continue;
    const Item2& item = items[i];
    // Returning here skips the Show at the end, so the list stays closed.
    if (item.Count() <= 0) {
      ShowTip("材料不足，无法选择此道具");
      return;
    }
    DrawChoice(button, item, fmt::format("{}*{}", GetQualityColor(item), item.Count()));
    button.SetSelected(item.id == blessingID);
    // The handler needs its own copy, since the vector of items ends with this function.
    button.SetOnClick([this, item] { SelectBlessing(item); });
  }
  list.Find("Empty").SetActive(items.empty());
  list.Show();
}

// The item is checked at the click too, against the level of that moment. A refusal leaves the
// earlier blessing and the open list as they were.
void EnhanceEquipment::SelectBlessing(const Item2& item) {
  const std::optional<std::string> refusal =
      Tables().FindItem(item.id) ? BlessingRefusal(item, Level()) : "无效物品";
  if (refusal) {
    ShowTip(*refusal);
    return;
  }
  // Stored before Init, because DrawOffer works out the chance and the next level from this id.
  blessingID = item.id;
  ShowToast("你选择了" + GetQualityColor(item) + item.introduce);
  CloseBlessingList();
  Init(&item, false);
}

void EnhanceEquipment::StrongSetting() const {
  AutoSettings().Show();
  AutoSettings().Find("Image/Toggle").SetOn(autoStrong);
}

void EnhanceEquipment::OpenStrongAuto(bool state) {
  // The target is one above the present level and is set anew at every switch, on or off.
  nextStrong = Level() + 1;
  autoStrong = state;
  DrawOffer();
  // Only switching on uses up a tip; switching off shows the number unchanged.
  if (state) --tipNum;
  const std::string countdown = fmt::format("\n提示{}次后会自动关闭此提示", tipNum);
  if (!state) {
    if (tipNum >= kWarnDownTo) ShowTip("已经关闭强化辅助，可正常强化" + countdown);
    return;
  }
  const std::string terms = fmt::format(
      "当前设定为目标强化等级<<color=red>{}</color>级会一直强化，直到背包内的强化石或者祝福材料消耗完毕\n"
      "<color=red>此设定每次重进游戏都会重置</color>",
      nextStrong);
  AutoSettings().Find("Image/Title_3").SetText(terms);
  if (tipNum >= kExplainDownTo) ShowTip("强化辅助已经开启\n" + terms + countdown);
  if (tipNum >= kWarnDownTo) ShowTip("此操作无法手动停止，请谨慎使用\n如果误点只能强制关闭游戏" + countdown);
}

}  // namespace stillpeak
