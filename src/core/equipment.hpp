#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/item.hpp"

namespace stillpeak {

namespace engine {
class Node;
}

// Indexes of the worn slots. The first eight are the basic ones, for which pieces drop.
namespace slot {
enum : int {
  kSword,
  kHelmet,
  kNecklace,
  kArmour,
  kRing,
  kShorts,
  kPendant,
  kBoots,
  kMount,
  kFashion,
  kHiddenWeapon,
  kArtifact
};
}
inline constexpr int kBasicSlotCount = 8;
inline constexpr int kSlotCount = 12;
// A piece's `area`, by slot index.
inline constexpr std::array<std::string_view, kSlotCount> kSlotNames = {
    "长剑", "战盔", "项链", "铠甲", "戒指", "短裤", "玉佩", "战靴", "坐骑", "时装", "暗器", "法宝"};

inline constexpr int kRedQuality = 5;
inline constexpr int kMaxStars = 6;

// Where a piece came from: its `made`.
namespace origin {
inline constexpr char kDrop[] = "怪物掉落";
inline constexpr char kOfflineDrop[] = "离线怪物掉落";
inline constexpr char kRushPack[] = "月卡专属";
inline constexpr char kBox[] = "宝箱";
inline constexpr char kReforge[] = "重铸";  // followed by the old piece's level
inline constexpr char kSystem[] = "系统";
}  // namespace origin

// Which base value a piece shows and its stars raise.
enum class Family { Attack, Defence, Life };

// One piece of equipment, in the bag or worn. An empty worn slot is a piece without an area.
struct Equipment2 {
  bool IsEmpty() const { return area.empty(); }
  // The slot number, 1 to 12 (the slot index plus one), or -1.
  int GetEquipIndex() const;
  Family GetFamily() const;
  float& BaseValue();
  float BaseValue() const;
  float CombatPower() const;
  // Stores CombatPower() in `ce`.
  void GetCE();
  // The digest of the piece's values.
  std::string GetMde() const;
  // Sets `icon` from the slot and the level.
  void MakeIconPath();

  // For screens: these act on the running game (inventory/equipment_fronts.cpp). Rules use
  // core/equipment_generation.hpp, core/equipment_upgrades.hpp and core/equipment_text.hpp.
  // Turns this into a random piece of the level already set; a slot code `ar` other than 0 aims a red one.
  void CreatEquipment(const std::string& _made);
  void CreatEquipment(const std::string& _made, int ar);
  // Makes the artifact or the hidden weapon (`init`), or raises its level against material.
  void CreatArtifact(bool init);
  void CreatAnQi(bool init);
  void AddStar();
  // Opens the detail panel with the text in `gse`; `bodyindex` is the worn slot, or -1 for a bag piece.
  void ShowEquipment(int bodyindex, engine::Node gse);

  bool operator==(const Equipment2&) const = default;

  std::string id = "0";
  float ce = 0;      // combat power
  std::string area;  // one of kSlotNames
  int level = 0;
  std::string nick;
  float baseAttack = 0;
  float baseDefence = 0;
  float baseHP = 0;
  float attack = 0;
  float defence = 0;
  float maxHp = 0;
  float attackPoint = 0;   // strength
  float defencePoint = 0;  // endurance
  float hpPoint = 0;       // stamina
  float allPoint = 0;      // to all three
  float finalHit = 0;      // final damage, a fraction
  float reduce = 0;        // damage reduction, a fraction
  float expMore = 0;       // only carried along
  int lvReduce = 0;        // lowers the level needed to wear it
  float baseAttPow = 0;    // only carried along
  float skillHit = 0;      // skill damage, a fraction
  float pojia = 0;         // only carried along
  int price = 0;           // only carried along
  int quality = 0;         // 1 green to 5 red
  std::string mde = kNoDigest;
  bool lockItem = false;
  bool collcetion = false;  // only carried along
  std::string made;
  std::string icon;
  int star = 0;
  float attackP = 0;  // the hidden weapon's attack bonus, a fraction
  int zhuling = 0;    // each level adds 10% to the affixes
};

// The power curve shared by pieces and characters: a value's share of combat power.
float PowerOf(float value);

}  // namespace stillpeak
