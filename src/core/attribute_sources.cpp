/*
 * Answers what single sources give a character: VIP level, divine outfit, realm, gems and slot
 * levels. Most answers are lookups in small constant tables indexed by level, where an index out
 * of range falls back to entry 0. Nothing here changes the player; ComputeAttributes gathers these
 * values into the totals.
 */
#include <algorithm>
#include <span>
#include <utility>

#include "core/attributes.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

// Entry 0 also stands for every level that the table lacks.
template <class T, std::size_t N>
T ByLevel(const T (&table)[N], int level) {
  return table[level >= 0 && level < static_cast<int>(N) ? level : 0];
}

// Relies on the realms standing in ascending order of id. An id above the last gives the last
// realm, any other missing id the first, and an empty table a default realm.
JingJie NearestRealm(int id, const LoadConfig& tables) {
  if (const JingJie* realm = tables.FindRealm(id)) return *realm;
  if (tables.realms.empty()) return {};
  return id > tables.realms.back().id ? tables.realms.back() : tables.realms.front();
}

}  // namespace

// VIP 3, for example, gives 3% on stats, a drop chance of 590 in 10000, 900 offline minutes and
// 4.6 seconds per kill.
VipPerks VipPerksAt(int vip) {
  constexpr VipPerks kPerks[] = {{0, 500, 720, 5},         {0.01f, 525, 780, 4.9f},  {0.02f, 555, 840, 4.8f},
                                 {0.03f, 590, 900, 4.6f},  {0.04f, 630, 1020, 4.4f}, {0.06f, 675, 1200, 4.1f},
                                 {0.08f, 725, 1380, 3.8f}, {0.10f, 780, 1620, 3.4f}, {0.12f, 840, 1980, 3}};
  return ByLevel(kPerks, vip);
}

// The table ends at level 10. A lowest level of 4 gives a factor of 1.38 and a block period of 9.
OutfitSetBonus OutfitSetBonusAt(int lowestLevel) {
  constexpr OutfitSetBonus kBonuses[] = {{1, 0},     {1.07f, 99}, {1.13f, 99}, {1.24f, 10},
                                         {1.38f, 9}, {1.55f, 8},  {1.75f, 7},  {1.98f, 6},
                                         {2.24f, 5}, {2.53f, 5},  {2.85f, 5}};
  return ByLevel(kBonuses, lowestLevel);
}

int LowestOutfitLevel(const PlayerCopy& player) {
  return std::ranges::min(std::span(player.shenZhuang).first(kBasicSlotCount), {}, &EquipShenZhuang::lv).lv;
}

float ResonanceReduction(int level) {
  constexpr float kReductions[] = {0, 0.02f, 0.04f, 0.06f, 0.09f, 0.12f, 0.15f};
  return ByLevel(kReductions, level);
}

JingJie EffectiveRealm(const PlayerCopy& player, const LoadConfig& tables) {
  constexpr int kFirstRealmNeedingEnlightenment = 15;
  constexpr int kFirstRealmWithAspect = 20;
  constexpr int kNiTianFreedAtLevel = 500;
  // A copy, so the changes below never reach the shared table.
  JingJie realm = NearestRealm(player.jatt.jjLv, tables);

  const std::vector<int>& passed = player.jatt.jjList;
  const bool enlightened =
      Contains(passed, kLateEnlightenmentDone) || Contains(passed, kEarlyEnlightenmentDone);
  if (realm.id >= kFirstRealmNeedingEnlightenment && !enlightened) {
    for (float* bonus : {&realm.attackP, &realm.defenceP, &realm.hpP}) *bonus -= 0.1f;
    realm.finalP -= 0.05f;
  }
  if (realm.id >= kFirstRealmWithAspect && player.jatt.shenxiang == kNiTianAspect) {
    // Adds to the penalty above. At realm 20 without enlightenment and below level 500, attackP
    // loses 0.2 and finalP 0.15; from level 500 attackP comes out even and finalP gains 0.05.
    const float change = player.lv >= kNiTianFreedAtLevel ? 0.1f : -0.1f;
    for (float* bonus :
         {&realm.attackP, &realm.defenceP, &realm.hpP, &realm.reduceP, &realm.skillP, &realm.finalP}) {
      *bonus += change;
    }
  }
  return realm;
}

// Matches the whole id, so 90701, which is not listed, gives 0.
float PlayerCopy::GetADPerson(std::string_view gid) {
  constexpr std::pair<std::string_view, float> kBonuses[] = {
      {"90703", 0.002f}, {"90704", 0.005f}, {"90705", 0.013f}, {"90706", 0.028f},
      {"90707", 0.06f},  {"90708", 0.15f},  {"90709", 0.39f},  {"90710", 1.2f}};
  for (const auto& [id, bonus] : kBonuses) {
    if (id == gid) return bonus;
  }
  return 0;
}

int PlayerCopy::GetStrongMin() const {
  return std::ranges::min(std::span(strongList).first(kBasicSlotCount));
}

// The weakest slot decides, leaving out mount and fashion. A lowest value of 17 gives level 3,
// which ResonanceReduction turns into 0.06; a value outside 0 to 30 gives level 0.
int PlayerCopy::GetZhuLingGongMing() const {
  constexpr int kHighestZhuLing = 30;
  constexpr int kLevelsPerResonance = 5;
  int lowest = equipList[0].zhuling;
  for (int i = 0; i < kSlotCount; ++i) {
    if (i != slot::kMount && i != slot::kFashion) lowest = std::min(lowest, equipList[i].zhuling);
  }
  return lowest >= 0 && lowest <= kHighestZhuLing ? lowest / kLevelsPerResonance : 0;
}

float PlayerCopy::GetVIPATT() const {
  return VipPerksAt(vip).statBonus;
}

float PlayerCopy::GetVIPATT2() const {
  constexpr float kBonuses[] = {0, 0.05f, 0.11f, 0.18f, 0.26f, 0.35f, 0.45f, 0.56f, 0.68f};
  return ByLevel(kBonuses, vip);
}

}  // namespace stillpeak
