#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/table_rows.hpp"

// The realm ladder, its two enlightenment paths and the god aspects.
namespace stillpeak {

class LoadConfig;
struct JJAtt;
struct PlayerCopy;

namespace realm {

inline constexpr int kCrossroads = 4;  // where the path is chosen
inline constexpr int kFirstInnerPower = 5;
inline constexpr int kLastInnerPower = 14;
inline constexpr int kInnerBreath = 15;  // where the two paths meet again
inline constexpr int kHeartDemon = 19;
inline constexpr int kHalfGod = 20;
inline constexpr int kGodAspect = 21;

// A path mark is this plus the id of an inner-power realm. Alone, it closes the enlighten-first path.
inline constexpr int kMarkBase = 65000;
// Free points of a paid step, and of the rush that skips those steps.
inline constexpr int kStepPoints = 200;

constexpr bool IsInnerPower(int id) {
  return id >= kFirstInnerPower && id <= kLastInnerPower;
}

}  // namespace realm

enum class RealmStep { PathChoice, InnerPower, HeartDemon, GodAspect, Ordinary };

// How the player leaves the realm with this id.
RealmStep StepOutOf(int realmId);

void GrantRealmPoints(PlayerCopy& player, int points);

// Takes an ordinary step and gives the text that announces it.
std::string BreakThrough(PlayerCopy& player, const JingJie& current, const JingJie& next);

// Whether either path has been walked to its end.
bool IsEnlightened(const JJAtt& state);
// The realm row that the next late-enlightenment step pays for, its id raised by realm::kMarkBase.
std::optional<JingJie> LateEnlightenmentStep(const JJAtt& state, const LoadConfig& tables);
// What a paid step adds, by the id of its row on either path.
std::string_view PaidStepBonus(int stepId);

// Copies the heart demon from the character as it is, unless a worthy one is waiting. True when it did.
bool SummonHeartDemon(PlayerCopy& player, int accountAge);

// Why a player who holds this many defiance pills cannot turn NiTian; empty when nothing stands in the way.
std::string_view NiTianRefusal(int level, std::int64_t pills);

}  // namespace stillpeak
