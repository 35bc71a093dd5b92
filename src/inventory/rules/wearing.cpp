/*
 * Finds the slot a piece belongs in, compares it with what is worn there, and swaps the two.
 * Wearing makes all its checks before it moves anything, so a refusal leaves bag and player as
 * they were.
 */
#include "inventory/rules/wearing.hpp"

#include <algorithm>
#include <utility>

#include "core/player.hpp"
#include "core/saturate.hpp"

namespace stillpeak {

std::optional<int> SlotOf(const Equipment2& piece) {
  const int number = piece.GetEquipIndex();
  return number > 0 ? std::optional(number - 1) : std::nullopt;
}

Equipment2* FindWornPiece(PlayerCopy& player, std::string_view id) {
  // Empty slots are passed over, so an id left in one is not found.
  const auto piece =
      std::ranges::find_if(player.equipList, [&](const Equipment2& e) { return !e.IsEmpty() && e.id == id; });
  return piece == player.equipList.end() ? nullptr : &*piece;
}

bool BeatsWornPiece(const Equipment2& piece, const PlayerCopy& player) {
  const std::optional<int> place = SlotOf(piece);
  // A tie does not count as better.
  return place && piece.ce > player.equipList[*place].ce;
}

WearOutcome Wear(std::string_view id, Bag& bag, PlayerCopy& player) {
  const Equipment2* piece = bag.FindPiece(id);
  if (!piece) return WearOutcome::NotInBag;
  // A level 300 piece with lvReduce 20 can be worn from level 280.
  if (player.lv < SaturatingSub(piece->level, piece->lvReduce)) return WearOutcome::LevelTooLow;
  const std::optional<int> place = SlotOf(*piece);
  if (!place) return WearOutcome::UnknownSlot;

  Equipment2& worn = player.equipList[*place];
  Equipment2 before = std::exchange(worn, bag.TakePiece(*piece));
  if (before.nick.empty()) return WearOutcome::Worn;
  // The incoming piece's own ZhuLing level is overwritten only in a swap; in an empty slot it
  // keeps it.
  worn.zhuling = before.zhuling;
  bag.equipmentlist.push_back(std::move(before));
  return WearOutcome::Swapped;
}

}  // namespace stillpeak
