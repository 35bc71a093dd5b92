#pragma once

#include <span>
#include <string>

// Packs that pay, once a period, for each level that a whole set of equipment has reached.
namespace stillpeak {

struct PlayerCopy;

struct GiftRow {
  int target;  // the set level needed
  int count;
};

struct GiftPack {
  std::string RowText(GiftRow row) const;
  std::string Refusal(int target) const;

  const char* keyPrefix;  // packs with the same prefix share their claims
  const char* itemId;
  std::span<const GiftRow> rows;
  // The lowest level among the slots that have one; 0 when none has.
  int (*setLevel)(const PlayerCopy& player);
  const char* rowPattern;      // of target and count
  const char* refusalPattern;  // of the target
};

extern const GiftPack kStrengthenPack;
extern const GiftPack kOutfitPack;
extern const GiftPack kZhuLingPack;
extern const GiftPack kBattlePassPack;

}  // namespace stillpeak
