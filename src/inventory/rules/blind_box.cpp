/*
 * Opens blind boxes, whose prize depends on how many of the same name were opened before.
 * OpenBlindBox finds the kind of box, raises its counter and draws luck, then tries the prizes in
 * a fixed order: pet look, random item, grand prize. Counter and pet looks are stored in the
 * player's log at once, while items are only returned.
 */
#include "inventory/rules/blind_box.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"

namespace stillpeak {
namespace {

struct BoxKind {
  std::string_view nick;
  // Points to the counter of this kind inside the player's log, so that one function serves each
  // box.
  int LogSetting2::*opened;
  std::string_view lookPrefix;
  std::string_view petTitle;
  // How many of the look milestones, taken from the front, apply to this box.
  std::size_t looks;
  bool hasGrandPrize;
};

constexpr BoxKind kBoxes[] = {
    {"中秋月饼礼盒", &LogSetting2::manghe, "Dragon", "翼龙", 3, true},
    {"双十一礼盒", &LogSetting2::shuang11, "Egg", "蛋仔", 3, true},
    {"龙年礼盒", &LogSetting2::newYear, "DragonsYear", "龙年专属宠物", 6, false},
};

// Boxes opened before the one that holds the first, second, ... pet look.
constexpr std::array kLookMilestones = {100, 230, 390, 600, 800, 1000};

constexpr ItemStack kGrandPrize{item_id::kDragonCrystal, 1000};
// Each entry is equally likely, so an id listed twice comes up twice as often, with differing
// counts.
constexpr std::array<ItemStack, 7> kRandomPrizes = {{
    {item_id::kHiddenWeaponMaterial, 30},
    {item_id::kArtifactMaterial, 120},
    {item_id::kDragonCrystal, 100},
    {item_id::kArtifactMaterial, 80},
    {item_id::kHiddenWeaponMaterial, 20},
    {item_id::kEvilGem3, 1},
    {item_id::kEvilGem4, 1},
}};

const BoxKind* FindBox(std::string_view nick) {
  const auto* box = std::ranges::find(kBoxes, nick, &BoxKind::nick);
  return box == std::end(kBoxes) ? nullptr : box;
}

bool IsGrandMilestone(int openedBefore) {
  // The hundreds from 500 to 2000, both included.
  return openedBefore >= 500 && openedBefore <= 2000 && openedBefore % 100 == 0;
}

}  // namespace

bool IsBlindBox(std::string_view nick) {
  return FindBox(nick) != nullptr;
}

std::optional<BoxPrize> OpenBlindBox(PlayerCopy& player, std::string_view nick) {
  const BoxKind* box = FindBox(nick);
  if (!box) return std::nullopt;

  int& opened = player.loger.*box->opened;
  const int before = opened;
  AddTo(opened, 1);
  // The unsigned cast keeps the remainder below a valid index even if the drawn value is negative.
  const auto luck = static_cast<unsigned>(player.GetFO());  // drawn at a milestone too

  const auto milestones = std::span(kLookMilestones).first(box->looks);
  // Looks are tested before the hundreds because 600, 800 and 1000 are in both series. With 230
  // boxes opened before, the position is 1 and the look gets number 2.
  if (const auto look = std::ranges::find(milestones, before); look != milestones.end()) {
    player.loger.petlist.push_back(std::string(box->lookPrefix) +
                                   std::to_string(look - milestones.begin() + 1));
    return BoxPrize{.kind = BoxPrize::Kind::PetLook, .opened = opened, .petTitle = box->petTitle};
  }
  if (!IsGrandMilestone(before)) {
    return BoxPrize{.kind = BoxPrize::Kind::Random,
                    .opened = opened,
                    .items = kRandomPrizes[luck % kRandomPrizes.size()]};
  }
  if (box->hasGrandPrize)
    return BoxPrize{.kind = BoxPrize::Kind::Grand, .opened = opened, .items = kGrandPrize};
  // Reached by a box without a grand prize at a hundred that brings no look, such as 500 or 700.
  return BoxPrize{.kind = BoxPrize::Kind::Nothing, .opened = opened};
}

}  // namespace stillpeak
