/*
 * Wires the sort panel of the bag from one table of option groups. Each group ties its buttons to
 * an integer setting in the player's log and to the method that redraws what it sorts. A press
 * stores the option's number, saves locally and then redraws, while LabelOptions reads the same
 * setting back to mark the current choice.
 */
#include <span>

#include "core/player.hpp"
#include "inventory/bag_screen.hpp"
#include "inventory/knapsack.hpp"

namespace stillpeak {
namespace {

struct Option {
  const char* button;
  const char* label;
};

// An option is stored as its place in its list, counted from 1.
constexpr Option kItemOptions[] = {
    {"Defalut", "默认"}, {"Level", "等级"}, {"Quality", "品质"}, {"Type", "类型"}};
constexpr Option kPieceOptions[] = {{"ETime", "时间"}, {"ECE", "战力"},      {"EArea", "部位"},
                                    {"ELV", "等级"},   {"EQuality", "品质"}, {"ELocak", "上锁"}};

struct OptionGroup {
  std::span<const Option> options;
  // With member pointers one loop serves both lists: "Level" writes 2 to `sort`, "ECE" writes 2 to
  // `sortE`.
  int LogSetting2::*chosen;
  void (Knapsack2::*redraw)();
};

constexpr OptionGroup kGroups[] = {
    {kItemOptions, &LogSetting2::sort, &Knapsack2::Redraw},
    {kPieceOptions, &LogSetting2::sortE, &Knapsack2::OpenEquipment},
};

void LabelOptions(Node menu) {
  for (const OptionGroup& group : kGroups) {
    // A stored number outside the list, such as 0, marks no button.
    for (int number = 1; const Option& option : group.options) {
      const bool chosen = number++ == Player().loger.*group.chosen;
      const Node button = menu.Find(option.button);
      button.Find("Text").SetText(fmt::format("{}{}", option.label, chosen ? "(当前)" : ""));
      button.SetSelected(chosen);
    }
  }
}

}  // namespace

void BindSortMenu(Knapsack2& bag) {
  const Node menu = bag.Find("Sort/SortPanel");
  bag.Find("Sort").OnClick([menu] {
    menu.SetActive(!menu.IsActive());
    LabelOptions(menu);
  });
  for (const OptionGroup& group : kGroups) {
    for (int number = 1; const Option& option : group.options) {
      // `group` may be held by reference because kGroups is static; `bag` has to outlive the
      // buttons.
      menu.Find(option.button).OnClick([&bag, &group, menu, value = number++] {
        menu.Hide();
        Player().loger.*group.chosen = value;
        SaveLocally();
        (bag.*group.redraw)();
      });
    }
  }
}

}  // namespace stillpeak
