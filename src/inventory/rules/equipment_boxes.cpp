/*
 * Turns equipment boxes and rush packs into generated pieces, taking the level of their values
 * from the item's `att`. The pieces are returned, not put into a bag.
 */
#include "inventory/rules/equipment_boxes.hpp"

#include "core/player.hpp"
#include "core/saturate.hpp"

namespace stillpeak {
namespace {

constexpr int kRushPackSlots[] = {slot::kHelmet, slot::kNecklace, slot::kRing,   slot::kPendant,
                                  slot::kBoots,  slot::kSword,    slot::kArmour, slot::kShorts};

// Up to two characters of a UTF-8 text, from character number `first`.
std::string TwoCharacters(std::string_view text, int first) {
  std::string part;
  int character = -1;
  for (const char byte : text) {
    // Continuation bytes in UTF-8 start with the bits 10, so only other bytes begin a new
    // character.
    if ((byte & 0xC0) != 0x80) ++character;
    if (character == first || character == first + 1) part += byte;
  }
  return part;
}

}  // namespace

Equipment2 PieceOfBox(const Item2& box, const Forge& forge) {
  // The character's level is rounded down to a ten: level 87 and an `att` of 5 give 85.
  const int level = SaturatingAdd(box.att, forge.player.lv / 10 * 10);
  return GenerateAimed(level, origin::kBox, SlotCodeOf(slot::kShorts), forge);
}

std::vector<Equipment2> PiecesOfRushPack(const Item2& pack, const Forge& forge) {
  std::vector<Equipment2> pieces;
  for (const int place : kRushPackSlots) {
    Equipment2& piece =
        pieces.emplace_back(GenerateAimed(pack.att, origin::kRushPack, SlotCodeOf(place), forge));
    // Set after generation, so the values keep the strength of `att` while the level becomes the
    // pack's use level.
    piece.level = pack.useLevel;
    piece.nick = TwoCharacters(pack.nick, 0) + "の" + TwoCharacters(piece.nick, 2);
  }
  return pieces;
}

}  // namespace stillpeak
