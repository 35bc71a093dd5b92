#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Enhancing a worn slot. The level belongs to the slot, whichever piece is worn there.
namespace stillpeak {

class Table;
struct PlayerCopy;

inline constexpr int kHighestEnhancement = 100;
// From this level a failure can cost a level.
inline constexpr int kDropsFromLevel = 12;

// Why a slot at `level` can go no higher for now.
std::optional<std::string> EnhancementCeiling(int characterLevel, int level, std::string_view blessing);

// What the player has ever spent on enhancing, in K coins at shop prices. Much of it wards off drops.
std::int64_t PityValue(const PlayerCopy& player);
bool PityPreventsDrops(std::int64_t pity, int level);
// Level 30 and every fourth above it are never lost.
bool IsSafeLevel(int level);

// Where a try that goes well leads, with a blessing item of this `useMax` (0 for none).
int LevelOnSuccess(int level, int useMax);

// A try whose materials have been paid.
struct EnhanceTry {
  int slot = 0;
  std::string_view blessing = "";
  int useMax = 0;         // of the blessing item: 0, its fixed chance, or the level that it grants
  std::int64_t pity = 0;  // as it stood before the payment
};

enum class EnhanceOutcome {
  Granted,  // a talisman set the level
  Raised,
  TooLowToDrop,
  KeptByBlessing,
  KeptByLuck,
  KeptAtSafeLevel,
  KeptByPity,
  Dropped,
};

// Draws the slot's next luck value, changes its level and counts the try in the player's statistics.
EnhanceOutcome TryEnhancement(PlayerCopy& player, const EnhanceTry& attempt, const Table& rates);

}  // namespace stillpeak
