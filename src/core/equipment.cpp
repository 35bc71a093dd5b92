/*
 * Works out what follows from a piece's own values: its slot and family, combat power, digest and
 * icon name. The area text is the root of this: GetEquipIndex finds the slot from it, GetFamily
 * the family from the slot, and BaseValue the field from the family. Set the area before using any
 * of them.
 */
#include "core/equipment.hpp"

#include <cmath>

#include "core/blob.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

float Equipment2::*BaseField(Family family) {
  switch (family) {
    case Family::Defence: return &Equipment2::baseDefence;
    case Family::Life: return &Equipment2::baseHP;
    default: return &Equipment2::baseAttack;
  }
}

}  // namespace

float PowerOf(float value) {
  return std::pow(value, 0.61f);
}

int Equipment2::GetEquipIndex() const {
  for (int i = 0; i < kSlotCount; ++i) {
    if (area == kSlotNames[i]) return i + 1;
  }
  return -1;
}

// A piece without a known area has index -1, matches no case and counts as Attack.
Family Equipment2::GetFamily() const {
  switch (GetEquipIndex() - 1) {
    case slot::kHelmet:
    case slot::kShorts:
    case slot::kBoots:
    case slot::kFashion: return Family::Defence;
    case slot::kArmour:
    case slot::kPendant:
    case slot::kMount: return Family::Life;
    default: return Family::Attack;
  }
}

float& Equipment2::BaseValue() {
  return this->*BaseField(GetFamily());
}

float Equipment2::BaseValue() const {
  return this->*BaseField(GetFamily());
}

// With a total attack of 100 and finalHit 0.1, damage is 100 + 100 * 1.1 = 210. Each total goes
// through PowerOf separately, so spreading values over the three yields more than piling them on
// one.
float Equipment2::CombatPower() const {
  const float totalAttack = baseAttack + attack + 2 * (allPoint + attackPoint);
  const float totalDefence = baseDefence + defence + (allPoint + defencePoint);
  const float totalLife = baseHP + maxHp + 10 * (allPoint + hpPoint);
  const float damage = totalAttack + totalAttack * (finalHit + 1 + skillHit);
  return static_cast<float>(ToInt64(PowerOf(totalLife) + (PowerOf(totalDefence) + PowerOf(damage))));
}

void Equipment2::GetCE() {
  ce = CombatPower();
}

// The order and number format of these values define the digest, so changing either changes it for
// every piece. Star, quality and zhuling are not part of it.
std::string Equipment2::GetMde() const {
  std::string text = area;
  for (const float value : {attack, defence, maxHp, attackPoint, defencePoint, hpPoint})
    text += FormatGeneral(value);
  text += std::to_string(lvReduce);
  for (const float value : {attackP, skillHit, finalHit, allPoint, reduce}) text += FormatGeneral(value);
  text += std::to_string(level);
  for (const float value : {baseAttack, baseDefence, baseHP, baseAttPow}) text += FormatGeneral(value);
  text += std::to_string(price);
  return EncryptionCode::GetMD5(text);
}

// A sword of level 620 gets "1" followed by 620 % 400 = 220, so "1220".
void Equipment2::MakeIconPath() {
  // Pictures go up to level 500; later levels use them again.
  icon = std::to_string(GetEquipIndex()) + std::to_string(level <= 500 ? level : level % 400);
}

}  // namespace stillpeak
