// Turns gems into another kind of the same level, one charm for each.
#include "core/load_config.hpp"
#include "core/quality_color.hpp"
#include "inventory/item_rows.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "inventory/rules/gems.hpp"

namespace stillpeak {
namespace {

// The buttons are numbered from 0 to 29; gems beyond the thirtieth get no button.
constexpr int kListButtons = 30;
constexpr int kLargestBatch = 100;

// Holds a reference, so the gem kind must live as long as the table does.
struct Target {
  const char* button;
  const GemKind& kind;
};

constexpr Target kTargets[] = {{"Attack", kStrengthGems}, {"Defence", kEnduranceGems}, {"HP", kStaminaGems}};

// Converts one gem, or says what is missing.
bool ConvertOne(const std::string& from, const std::string& to) {
  // Tested apart from the payment so that a missing gem and a missing charm get different tips.
  if (Held(from) <= 0) {
    ShowTip("背包中已经没有此宝石");
    return false;
  }
  // Gem and charm are asked for in one payment, and the new gem is given only once that has gone
  // through.
  if (!PayItems({{from, 1}, {item_id::kGemConversionCharm, 1}})) {
    ShowTip("转换宝石需要消耗一张<color=red>宝石转换符</color>");
    return false;
  }
  GiveItem(to, 1);
  return true;
}

// Moves between two views: the list of gems, and the conversions of the one selected. Select leads
// from the first to the second and "Reselect" back. A confirmed conversion goes through NewMethod,
// which then offers ConvertRest for the others.
class GemChange : public Script {
 public:
  void OnCreate() override {
    // The handlers keep the address of a table entry, which is fine because kTargets lasts for the
    // whole run.
    for (const Target& target : kTargets)
      Find(target.button).OnClick([this, &target] { Offer(target.kind); });
    Find("Reselect").OnClick([this] { ShowList(); });
    Find("Return").OnClick([] { Knapsack2::instance->OpenBag("Prop"); });
  }

  void OnShow() override { ShowList(); }

 private:
  void ShowList() {
    // These buttons belong to the gem selected before, so they stay hidden until Select has run
    // again.
    for (const Target& target : kTargets) Find(target.button).Hide();
    SetListOpen(true);
    const std::vector<Item2> gems = ConvertibleGems(*Knapsack2::instance);
    for (int i = 0; i < kListButtons; ++i) {
      const Node button = Find(fmt::format("SelectPanel/Button ({})", i));
      button.SetActive(i < std::ssize(gems));
      // Also keeps gems[i] below within range, since a button is active only while i is less than
      // the number of gems.
      if (!button.IsActive()) continue;
      const Item2& gem = gems[i];
      DrawChoice(button, gem, GetQualityColor(gem));
      button.Find("Stock").SetText(std::to_string(gem.Count()));
      // The gem is copied into the handler, as the local list is gone by the time the button is
      // pressed.
      button.SetOnClick([this, gem] { Select(gem); });
    }
    Find("SelectPanel/Empty").SetActive(gems.empty());
    DrawCost(Find("Cost"), item_id::kGemConversionCharm, 1);
  }

  void SetListOpen(bool open) const {
    Find("SelectPanel").SetActive(open);
    Find("Reselect").SetActive(!open);
    Find("Text").SetText(open ? "请选择要转换的宝石" : "点击转换可转换为对应的宝石\n并消耗一张宝石转换符");
  }

  void Select(const Item2& gem) {
    // Checked before curitem is set, because Init and Offer dereference the result of ConvertedGem
    // without a test.
    if (!Tables().FindItem(gem.id) || !ParseGem(gem.id)) {
      ShowTip("无效物品");
      return;
    }
    curitem = gem;
    Init();
    SetListOpen(false);
  }

  // Draws the two conversions of the selected gem.
  void Init() const {
    for (const Target& target : kTargets) {
      const Node button = Find(target.button);
      // The gem's own kind is no conversion, so that button is hidden, though it is filled in like
      // the others.
      button.SetActive(target.kind.smallType != curitem.smallType);
      button.Find("Text").SetText(fmt::format("{}转换为{}", curitem.smallType, target.kind.smallType));
      DrawStock(button.Find("From"), curitem.id);
      DrawStock(button.Find("To"), *ConvertedGem(curitem.id, target.kind));
    }
    DrawCost(Find("Cost"), item_id::kGemConversionCharm, 1);
  }

  static void DrawStock(Node cell, const std::string& id) {
    DrawItem(cell, id, Held(id));
    // Shown after DrawItem so that the number can be seen whatever it is, none included.
    cell.Find("Count").Show();
  }

  void Offer(const GemKind& kind) {
    // Both ids are fixed when the question is asked, so the answer applies to the gem named in the
    // dialog even if the selection changes.
    const std::string to = *ConvertedGem(curitem.id, kind);
    Confirm("是否将" + GetQualityColor(curitem) + "转换为" + ItemName(to),
            [this, from = curitem.id, to] { NewMethod(from, to); });
  }

  // Converts one gem, then offers to convert the rest.
  void NewMethod(const std::string& from, const std::string& to) {
    if (!ConvertOne(from, to)) return;
    SaveLocally();
    Init();
    Confirm("转换成功，是否将背包中所有的此类宝石全部转换", [this, from, to] { ConvertRest(from, to); });
  }

  void ConvertRest(const std::string& from, const std::string& to) const {
    int converted = 0;
    {
      // The loop ends at the first failed conversion or at kLargestBatch. With 5 gems and 7
      // charms, five succeed and the sixth call fails. The tip of that failed call falls inside
      // the batch, while the closing tip is shown after the batch has ended.
      const Batch batch({.tips = true, .toasts = true});
      while (converted < kLargestBatch && ConvertOne(from, to)) ++converted;
    }
    SaveLocally();
    Init();
    ShowTip(fmt::format("消耗{}张{}\n已经将背包中所有的此类宝石全部转换", converted,
                        ItemName(item_id::kGemConversionCharm)));
  }

  Item2 curitem;  // a copy of the selected gem; its count is looked up in the bag
};

const ScriptType<GemChange> kGemChange("GemChange");

}  // namespace
}  // namespace stillpeak
