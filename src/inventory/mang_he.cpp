/*
 * Opens one blind box and hands out what it held. The refusal on PC comes before OpenBlindBox gets
 * the player, and a box that yields no prize value also returns false, so the caller keeps the
 * item.
 */
#include "inventory/mang_he.hpp"

#include "inventory/items.hpp"
#include "inventory/rules/blind_box.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

// Milestones are announced even within a muted batch.
void Award(const BoxPrize& prize) {
  switch (prize.kind) {
    case BoxPrize::Kind::Random: GiveItem(prize.items.id, prize.items.count); break;
    case BoxPrize::Kind::Grand:
      HelloBmob2::instance->isShowtip = true;
      GiveItem(prize.items.id, prize.items.count);
      ShowTip("恭喜你获得了终极大奖：青龙灵晶*1000");
      break;
    // Only the announcement happens here; no item goes into the bag.
    case BoxPrize::Kind::PetLook:
      HelloBmob2::instance->isShowtip = true;
      ShowTip(
          fmt::format("<color=#FFFF00>恭喜你获得了终极大奖：<color=red>{}</color>\n"
                      "独立增加5%攻击、5%防御、5%生命\n可与其他宠物属性叠加</color>",
                      prize.petTitle));
      break;
    case BoxPrize::Kind::Nothing: break;
  }
}

}  // namespace

bool MangHe::Open(bool save, const std::string& nick) {
  if (HelloBmob2::ISPC()) {
    ShowTip("电脑端无法进行此操作");
    return false;
  }
  const std::optional<BoxPrize> prize = OpenBlindBox(Player(), nick);
  if (!prize) return false;

  // A use of more than ten pieces mutes toasts; this turns them on again, so those for the prizes
  // still appear.
  HelloBmob2::instance->isShowtoast = true;
  if (save) ShowToast(fmt::format("当前开启<color=red>{}</color>个数为：{}", nick, prize->opened));
  Award(*prize);
  if (save) SaveLocally();
  return true;
}

}  // namespace stillpeak
