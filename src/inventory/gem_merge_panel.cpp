/*
 * Merges gems into the next level, either one level per button or all levels in a row, and shows
 * on each button what it would yield. The buttons call Other2::MergeGem on the script of the
 * parent node, which changes the bag and saves. The panel then counts the yields again, using the
 * same PossibleMerges that the merging itself goes by.
 */
#include "core/player.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "inventory/rules/gem_merge.hpp"
#include "shell/admit.hpp"
#include "shell/other_tab.hpp"

namespace stillpeak {
namespace {

constexpr int kMergeAllFromLevel = 200;

class GemMergePanel : public Script {
 public:
  void OnCreate() override {
    for (int level = 1; level <= kHighestMergedLevel; ++level) {
      LevelButton(level).OnClick([this, level] {
        Tab().MergeGem(level, true);
        ShowYields();
      });
    }
    Find("Button_08").OnClick([this] { MergeAll(); });
  }

  void OnShow() override { ShowYields(); }

 private:
  Other2& Tab() const { return *node().Parent().Get<Other2>(); }
  // Button numbers start at zero, so level 1 is Button_00. Button_08 is the one for merging all,
  // so kHighestMergedLevel must not go above 8.
  Node LevelButton(int level) const { return Find(fmt::format("Button_{:02}", level - 1)); }

  // From the lowest level up, so that what one level makes is merged again at the next.
  void MergeAll() const {
    if (!Admit(Player().lv >= kMergeAllFromLevel, "200级开放一键合成")) return;
    {
      // MergeGem saves, and may show a tip, on each call. The batch spans those calls, and the
      // single save and tip for the whole run come after its scope.
      const Batch batch({.saving = true, .tips = true});
      for (int level = 1; level <= kHighestMergedLevel; ++level) Tab().MergeGem(level, false);
    }
    SaveLocally();
    ShowYields();
    ShowTip("已经将背包内所有的宝石都合成到最高级别，不包括邪魔宝石");
  }

  void ShowYields() const {
    for (int level = 1; level <= kHighestMergedLevel; ++level) {
      std::int64_t made = 0;
      for (const GemMerge& merge : PossibleMerges(*Knapsack2::instance, level, true)) made += merge.made;
      const Node button = LevelButton(level);
      button.Find("Yield").SetText(made > 0 ? fmt::format("可合成{}个", made) : "宝石不足");
      button.SetSelected(made > 0);
    }
  }
};

const ScriptType<GemMergePanel> kGemMergePanel("GemMergePanel");

}  // namespace

void Other2::MergeGem(int level, bool xm) {
  const std::vector<GemMerge> merges = PossibleMerges(*Knapsack2::instance, level, xm);
  for (const GemMerge& merge : merges) {
    GiveItem(merge.to, merge.made);
    // At three gems per merge, making 2 takes 6 away. The bag entry is looked up after GiveItem,
    // so no reference to it is held while the bag changes.
    Knapsack2::instance->AddItem(*Knapsack2::instance->GetBagItem(merge.from), -kGemsPerMerge * merge.made);
    ShowToast(fmt::format("合成成功，得到{}个{}", merge.made, ItemName(merge.to)));
  }
  if (merges.empty()) ShowTip("三个同等级同类型的宝石\n可合成更高级的宝石");
  SaveLocally();
}

}  // namespace stillpeak
