// The twelve worn slots of the role sheet.
#include "core/equipment_upgrades.hpp"
#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "core/quality_color.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "net/login_role.hpp"
#include "shell/head_pictures.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

constexpr int kHiddenWeaponPrice = 49;

void DrawSlot(Node node, const Equipment2& piece) {
  node.Find("Text").SetText(GetQualityColor(piece));
  // A piece without a name gets its text and nothing more; the pictures and the star stay as they
  // were.
  if (piece.nick.empty()) return;
  node.SetPicture(PictureOr(fmt::format("UI/Quality/{}", piece.quality), ""));
  node.Find("ButtonNoText").SetPicture(PictureOr("UI/Equipment/" + piece.icon, "UI/Emblem/Chest"));
  node.Find("Star").SetPicture(PictureOr(fmt::format("UI/StarQuality/{}", piece.star), ""));
  node.Find("Star").SetActive(piece.star > 0);
}

// PressSlot calls this only when the slot is empty and the level is reached; the assignment below
// would overwrite a worn weapon.
void ExchangeHiddenWeapon() {
  const std::string material = item_id::kHiddenWeaponMaterial;
  // Payment comes first, so a weapon is made only once the 49 pieces are paid.
  if (!PayItem(material, kHiddenWeaponPrice)) {
    std::string tip = "当前位置没有装备，暗器可以从商店或者破灭之劫秘境第四阶段的BOSS获得";
    // The count is added only for a player who has some of the material: 12 held reads 12/49.
    if (Knapsack2::instance->GetBagItem(material)) {
      tip += fmt::format("，兑换需要{}/{}个空冥石", Held(material), kHiddenWeaponPrice);
    }
    ShowTip(tip);
    return;
  }
  Equipment2 weapon;
  weapon.CreatAnQi(/*init=*/true);
  Player().equipList[slot::kHiddenWeapon] = weapon;
  ShowTip(
      "恭喜你获得一枚暗器\n暗器是一种特殊的武器，以其独特的设计和使用方式而闻名。通常被用于隐秘行动、特殊任务或战斗中，其杀伤力常常被认为是强大的。");
  LoginRole::instance->UpdateAnQi();
  // Redraws the slots and, through UpdateATT at its end, brings the new weapon into the
  // attributes.
  UIManager2::instance->UpdateEquip();
}

void PressSlot(int index) {
  Equipment2& piece = Player().equipList[index];
  // Tested before the slot's content, so below this level even a worn hidden weapon gives the tip
  // and not its details.
  if (index == slot::kHiddenWeapon && Player().lv < kHiddenWeaponLevel) {
    ShowTip("180级开放");
  } else if (!piece.IsEmpty()) {
    piece.ShowEquipment(index, At("ShowEquipment/Content"));
  } else if (index == slot::kHiddenWeapon) {
    ExchangeHiddenWeapon();
  } else {
    ShowTip(fmt::format("当前位置没有装备，{}可以从{}获得", kSlotNames[index],
                        index == slot::kArtifact ? "BOSS" : "关卡"));
  }
}

}  // namespace

Node UIManager2::WornSlot(int index) {
  // Two digits counted from zero: index 3 is Equipment_03.
  return At(fmt::format("Role/RolePanle/Equipment/Equipment_{:02}", index));
}

void UIManager2::BindSlots() {
  for (int index = 0; index < kSlotCount; ++index) {
    WornSlot(index).Find("ButtonNoText").OnClick([index] { PressSlot(index); });
  }
}

void UIManager2::ClearSlots() {
  for (int index = 0; index < kSlotCount; ++index) {
    const Node node = WornSlot(index);
    node.SetPicture("UI/Quality/2");
    // These pictures are numbered from one, unlike the slot nodes, so slot 0 takes Empty/1.
    node.Find("ButtonNoText").SetPicture(fmt::format("UI/Equipment/Empty/{}", index + 1));
    node.Find("Text").SetText("");
    for (const Node& child : node.Children()) {
      // UpdateEquip skips empty slots, so a star or effect left showing here would pass to the
      // next character.
      if (child.Name() == "Star" || child.Name().starts_with("TeXiao")) child.Hide();
    }
  }
}

void UIManager2::UpdateEquip() {
  for (int index = 0; index < kSlotCount; ++index) {
    const Equipment2& piece = Player().equipList[index];
    if (!piece.IsEmpty()) DrawSlot(WornSlot(index), piece);
  }
  // Runs even when no slot is filled, so the attributes also follow a piece that was taken off.
  Player().UpdateATT();
}

}  // namespace stillpeak
