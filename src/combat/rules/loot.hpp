#pragma once

#include <array>
#include <optional>

#include "core/player.hpp"
#include "core/random.hpp"
#include "core/table_rows.hpp"
#include "inventory/rules/item_stack.hpp"

// What a won stage, copy or boss fight pays.
namespace stillpeak {

// A drop chance counts in these.
inline constexpr int kDropScale = 10'000;

struct StagePay {
  enum class Kind { FirstClear, Repeat, LeftToPrivilege };

  Kind kind = Kind::Repeat;
  int lingshi = 0;
  int exp = 0;
};

StagePay PayForStage(const PlayerCopy& player, const Monster2& stage);

// Moves the next stage and the hang-up stage on after a first clear. False when no stage was left.
bool AdvanceStage(PlayerCopy& player, int wonStage);

// The level of the piece that a stage drops on a roll of 1 to kDropScale - 1, if it drops one.
std::optional<int> StageDropLevel(const PlayerCopy& player, const Monster2& stage, int roll);

// Whether the auto-salvage switch of a quality is on.
bool SalvagesQuality(const LogSetting2& loger, int quality);

// Gems of a copy, and each of a boss's two items before the month cards' bonus.
inline int LadderLootCount(const Monster2& monster) {
  return monster.level / 10;
}

// Level-1 gems, shared at random among the three kinds.
std::array<ItemStack, 3> GetCopyGem(const Monster2& guard, Random& random);

// The artifact's crystals and the pages of one skill, as the ladder announces them.
std::array<ItemStack, 2> AnnouncedBossLoot(const Monster2& boss);
// The same with the month cards' bonus on the crystals.
std::array<ItemStack, 2> GetBOSSProp(const Monster2& boss, const LogSetting2& loger);

}  // namespace stillpeak
