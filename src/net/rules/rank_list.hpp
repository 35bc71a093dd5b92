#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/player.hpp"

namespace stillpeak {

// The players of one area. The stored order only settles ties.
struct RankJson {
  std::vector<RankData> list;
};

enum class RankKind { Level, CombatPower, Tower };

// How many places a ranking shows. A shorter list admits everyone.
inline constexpr int kRankPlaces = 100;

// "Level", "CE" or "LST".
std::optional<RankKind> RankKindNamed(std::string_view name);

// The entries from the highest down, pointing into `ranks`.
std::vector<const RankData*> Ranking(const RankJson& ranks, RankKind kind);
// The entry's value as a ranking writes it.
std::string RankGrade(const RankData& entry, RankKind kind);

RankData RankEntryOf(const PlayerCopy& player, int roleId);
// Puts `entry` into the list if it beats the weakest in any ranking, and writes its three places,
// counted from 1, into `places`; 0 for a ranking that it had not yet entered.
void EnterRankList(RankJson& ranks, const RankData& entry, RankData& places);
// Removes the entries whose role ids stand in a comma-separated list.
void RemoveFromRankList(RankJson& ranks, std::string_view roleIds);

}  // namespace stillpeak
