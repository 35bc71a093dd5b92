/*
 * Draws the martial-arts books and raises one by a level per button press, paid in manual
 * fragments. A press reads the book's level from Player().heart and hands it to LevelUpHeart,
 * which pays, stores the new level, saves and calls OnShow to redraw. The panel caches nothing:
 * levels and the fragment count are read afresh.
 */
#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "inventory/items.hpp"
#include "progression/gauge.hpp"
#include "progression/rules/martial_books.hpp"

namespace stillpeak {
namespace {

// The ten martial-arts books, levelled with manual fragments.
class WuXuePanel : public Script {
 public:
  void OnCreate() override {
    for (int index = 0; index < kMartialBookCount; ++index) {
      // index is captured by value because the loop variable is gone when the button is pressed.
      // The level is read inside the handler, so a second press sees what the first one stored.
      Book(index).Find("Button").OnClick([this, index] { LevelUpHeart(Player().heart[index], index); });
    }
  }

  void OnShow() override {
    const std::int64_t held = Held(item_id::kManualFragment);
    Find("Held").SetText(fmt::format("{}：{}", ItemName(item_id::kManualFragment), held));
    for (int index = 0; index < kMartialBookCount; ++index) {
      const int level = Player().heart[index];
      const int cost = MartialBookCost(level);
      const bool atTop = level >= kMartialBookTopLevel;
      const Node book = Book(index);
      book.Find("Text").SetText(MartialBookLabel(index, level));
      book.Find("Cost").SetText(
          atTop ? kAtTop
                : fmt::format("升级消耗 <color={}>{}</color>", held >= cost ? "green" : "red", cost));
      book.Find("Button").SetText(atTop ? kAtTop : "参悟");
    }
  }

 private:
  Node Book(int index) const { return Find(fmt::format("BOOK{}", index)); }

  void LevelUpHeart(int lv, int index) {
    const int cost = MartialBookCost(lv);
    const std::int64_t held = Held(item_id::kManualFragment);
    if (held < cost) {
      ShowTip(fmt::format("<color=green>秘籍残页</color>不足，无法升级{}/{}\n关卡等级大于1000时离线可获得",
                          held, cost));
    } else if (lv >= kMartialBookTopLevel) {
      ShowTip("该秘籍已经升到满级");
    } else if (PayItem(item_id::kManualFragment, cost)) {
      // Reached after the payment succeeded, so a refused PayItem leaves the level as it was.
      Player().heart[index] = lv + 1;
      SaveLocally();
      OnShow();
    }
  }
};

const ScriptType<WuXuePanel> kWuXuePanel("WuXuePanel");

}  // namespace
}  // namespace stillpeak
