/*
 * Puts the contents of packs, equipment boxes and rush packs into the bag. The five Add methods
 * differ only in the pack family whose contents they hand to GiveItems; the two Open methods have
 * pieces made from the player, the catalogue, the time and chance, and add them through Unwrap.
 * None of them takes the opened item away, which UseProp does afterwards.
 */
#include "inventory/rules/item_packs.hpp"

#include <utility>

#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "inventory/rules/equipment_boxes.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

void Unwrap(Bag& bag, const Item2& wrapping, Equipment2 piece) {
  // The tip is built first because the move below may empty `piece`.
  ShowTip("打开" + HelloBmob2::GetQualityColor(wrapping) + "获得" + HelloBmob2::GetQualityColor(piece));
  bag.equipmentlist.push_back(std::move(piece));
}

}  // namespace

void Knapsack2::AddStrongGift(int lv) {
  GiveItems(ContentsOf({PackFamily::Strong, lv}));
}

void Knapsack2::AddStrongTGGift(int lv) {
  GiveItems(ContentsOf({PackFamily::TianGang, lv}));
}

void Knapsack2::AddLiHeGift(int lv) {
  GiveItems(ContentsOf({PackFamily::LiHe, lv}));
}

void Knapsack2::AddShengZhuangGift(int lv) {
  GiveItems(ContentsOf({PackFamily::ShenZhuang, lv}));
}

void Knapsack2::AddZhuLingGift(int lv) {
  GiveItems(ContentsOf({PackFamily::ZhuLing, lv}));
}

// These two leave the redrawing to UseProp, which may open thousands.
void Knapsack2::OpenEquipBOX(const Item2& item) {
  Unwrap(*this, item, PieceOfBox(item, {Player(), Tables(), Now(), Rng()}));
}

void Knapsack2::OpenEquipGift(const Item2& item) {
  for (Equipment2& piece : PiecesOfRushPack(item, {Player(), Tables(), Now(), Rng()})) {
    Unwrap(*this, item, std::move(piece));
  }
}

}  // namespace stillpeak
