// The sums are single precision, so their order is part of the game's balance: do not rearrange them.

#include "core/attributes.hpp"

#include <span>

#include "core/lists.hpp"
#include "core/load_config.hpp"
#include "core/new_day.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"

namespace stillpeak {
namespace {

// Columns of the strengthen table.
constexpr int kBaseMultiplierColumn = 3;
constexpr int kExpBonusColumn = 4;
constexpr int kHpBonusColumn = 5;

// Fractions gathered along the way and applied at the end.
struct Bonuses {
  // Joins the attack and defence multipliers, not the one for HP.
  float gems = 0;
  // Scales the all-attribute points; 1 leaves them unchanged when the outfit does not count.
  float outfitFactor = 1;
  float rankAttack = 0;
  float rankFinalHit = 0;
  float honourHp = 0;
};

// The totals are built up by addition, so without this a second computation would count every
// source twice. Skill and final damage start at 1 because they are used as factors.
void ResetAttributes(PlayerCopy& p) {
  p.attackAtt = p.defenceAtt = p.maxHpAtt = 0;
  p.attackPoint = p.defencePoint = p.hpPoint = p.allPointAtt = 0;
  p.moreSkill = p.finalHitAtt = 1;
  p.reduceHit = 0;
}

void AddIfPositive(float& total, float value, float factor = 1) {
  if (value > 0) total += factor * value;
}

// Base values grow with the slot's enhancement, the other flat values and points with the piece's
// own zhuling, and the last three bonuses with neither. At zhuling 5 the factor is 1.5, so an
// attack of 200 adds 300.
void AddPiece(PlayerCopy& p, const Equipment2& piece, float strengthening) {
  // A digest that does not match the piece is noted in the log; the piece still counts in full.
  if (piece.mde != kNoDigest && piece.mde != piece.GetMde()) AddOnce(p.loger.modelist4, piece.mde);
  AddIfPositive(p.attackAtt, piece.baseAttack, strengthening);
  AddIfPositive(p.defenceAtt, piece.baseDefence, strengthening);
  AddIfPositive(p.maxHpAtt, piece.baseHP, strengthening);

  const float zhuling = 1 + 0.1f * piece.zhuling;
  AddIfPositive(p.attackAtt, piece.attack, zhuling);
  AddIfPositive(p.defenceAtt, piece.defence, zhuling);
  AddIfPositive(p.maxHpAtt, piece.maxHp, zhuling);
  AddIfPositive(p.attackPoint, piece.attackPoint, zhuling);
  AddIfPositive(p.defencePoint, piece.defencePoint, zhuling);
  AddIfPositive(p.hpPoint, piece.hpPoint, zhuling);
  AddIfPositive(p.allPointAtt, piece.allPoint, zhuling);

  AddIfPositive(p.moreSkill, piece.skillHit);
  AddIfPositive(p.finalHitAtt, piece.finalHit);
  AddIfPositive(p.reduceHit, piece.reduce);
}

void AddGems(PlayerCopy& p, const GemStone2& sockets, Bonuses& bonuses) {
  // Level 4 gives 1.2, so a gem worth 50 adds 60.
  const float resonance = 1 + 0.05f * p.gemGongMing;
  for (int i = 0; i < kSocketCount; ++i) {
    const std::string& id = sockets.Id(i);
    const float value = resonance * sockets.Att(i);
    if (Contains(id, "901")) {
      p.attackPoint += value;
    } else if (Contains(id, "902")) {
      p.defencePoint += value;
    } else if (Contains(id, "903")) {
      p.hpPoint += value;
    } else if (Contains(id, "907")) {
      p.allPointAtt += value;
      // This fraction is added once per gem and is not raised by resonance: two gems 90705 give
      // 0.026.
      bonuses.gems += PlayerCopy::GetADPerson(id);
    }
  }
}

void AddDivineOutfit(PlayerCopy& p, Bonuses& bonuses) {
  if (p.lv < kDivineOutfitLevel) return;
  for (const EquipShenZhuang& piece : std::span(p.shenZhuang).first(kBasicSlotCount)) {
    p.attackPoint += piece.attackPoint;
    p.defencePoint += piece.defencePoint;
    p.hpPoint += piece.hpPoint;
    p.allPointAtt += piece.allPoint;
  }
  const OutfitSetBonus set = OutfitSetBonusAt(LowestOutfitLevel(p));
  // The lowest piece sets the factor for the whole outfit, so raising the others alone changes
  // only their points.
  bonuses.outfitFactor = set.factor;
  if (set.blockPeriod != 0) p.jdfy = set.blockPeriod;
}

// Adds columns 1, 2, ... of a row to the totals, in order.
void AddColumns(const Row& row, std::initializer_list<float*> totals) {
  // The order of the pointers is the order of the columns; swapping two of them would silently
  // credit the wrong total.
  int column = 1;
  for (float* total : totals) *total += row.Int(column++);
}

void AddGrowthTracks(PlayerCopy& p, const LoadConfig& tables, Bonuses& bonuses) {
  p.attackPoint += p.signAttack;
  p.defencePoint += p.signDefence;
  p.hpPoint += p.signHP;
  AddColumns(tables.qb[p.QuenchedBody],
             {&p.attackAtt, &p.defenceAtt, &p.maxHpAtt, &p.attackPoint, &p.defencePoint, &p.hpPoint});

  for (const Row& row :
       {tables.chibang[p.loger.chibangLV], tables.qinglong[p.qinglong.LV], tables.baihu[p.baihu.LV]}) {
    // These three tables hold one figure per level, which counts for attack, defence and HP points
    // alike.
    for (float* points : {&p.attackPoint, &p.defencePoint, &p.hpPoint}) *points += row.Int(2);
  }

  const Row pet = tables.pet[p.pet.level];
  AddColumns(pet, {&p.attackAtt, &p.defenceAtt, &p.maxHpAtt});
  // Assigned rather than added, so it needs no reset.
  p.pet.trueHit = pet.Int(4);

  const Row rank = tables.qjx[p.junxie];
  AddColumns(rank, {&p.attackAtt, &p.defenceAtt, &p.attackPoint, &p.defencePoint});
  // Columns 5 and 6 are fractions. They wait in bonuses because the flat sums they apply to are
  // not complete yet.
  bonuses.rankAttack = rank.Float(5);
  bonuses.rankFinalHit = rank.Float(6);

  const Row honour = tables.qry[p.rongyuLV];
  AddColumns(honour, {&p.attackAtt, &p.maxHpAtt, &p.attackPoint, &p.hpPoint, &p.allPointAtt});
  bonuses.honourHp = honour.Float(6);

  // A product too large for the type stops at its limit instead of wrapping round to a negative
  // bonus.
  p.attackPoint += SaturatingMul(p.heart[0], 900);
  p.hpPoint += SaturatingMul(p.heart[1], 900);
  p.defencePoint += SaturatingMul(p.heart[2], 900);
  p.allPointAtt += SaturatingMul(p.heart[3], 350);
}

void TurnPointsIntoValues(PlayerCopy& p, const Bonuses& bonuses) {
  // The 10 is added after the outfit factor and is not scaled by it.
  p.allPointAtt = bonuses.outfitFactor * p.allPointAtt + 10;
  float zodiac = 1;
  for (const ZodiacTier* tier : {&p.shengXiao, &p.shengXiao2, &p.shengXiao3}) {
    for (const ShengXiao& beast : *tier) {
      if (beast.LV >= 1) zodiac += 0.1f;
    }
  }
  // One point is worth 1 defence, 2 attack or 10 HP. With 100 for all attributes, 50 in each
  // single one and no beasts, this adds 150 defence, 300 attack and 1500 HP. Each beast of level 1
  // or more raises the factor by 0.1.
  p.defenceAtt += zodiac * (p.allPointAtt + p.defencePoint);
  p.attackAtt += zodiac * 2 * (p.allPointAtt + p.attackPoint);
  p.maxHpAtt += zodiac * 10 * (p.allPointAtt + p.hpPoint);
}

// Each model owned gives 3%, and each of its levels 0.03% more. Levels 2, 0 and 5 give 0.06 +
// 0.0003 * 7 = 0.0621.
float ModelBonus(const LogSetting2& log) {
  float bonus = 0;
  int levels = 0;
  for (const int level : log.modelLv3) {
    if (level <= 0) continue;
    bonus += 0.03f;
    AddTo(levels, level);
  }
  return bonus + 0.0003f * levels;
}

// Fractions from different sources are summed into one factor per value and do not compound: a
// base of 1.2, models of 0.06 and gems of 0.02 multiply defence by 1.28. Must follow
// TurnPointsIntoValues, or the values gained from points would miss the factor.
void ApplyMultipliers(PlayerCopy& p, const LoadConfig& tables, const Bonuses& bonuses, float eventExp) {
  const float base = 1 + tables.joblist[p.jobQuality].Float(2) + p.GetVIPATT();
  const float models = ModelBonus(p.loger);
  // The least enhanced basic slot picks the row for both the experience and the HP bonus.
  const Row weakestSlot = tables.ratelist[p.GetStrongMin()];
  p.moreExp = 1 + (weakestSlot.Float(kExpBonusColumn) + eventExp);
  p.defenceAtt *= models + bonuses.gems + base;
  p.attackAtt *= models + bonuses.rankAttack + bonuses.gems + base + p.equipList[slot::kHiddenWeapon].attackP;
  p.maxHpAtt *= bonuses.honourHp + models + base + weakestSlot.Float(kHpBonusColumn);
}

// Unlike the sources before it, the realm multiplies the finished values again. Final damage,
// skill damage and reduction are just added to.
void ApplyRealm(PlayerCopy& p, const JingJie& realm, const Bonuses& bonuses) {
  p.attackAtt *= 1 + realm.attackP;
  p.defenceAtt *= 1 + realm.defenceP;
  p.maxHpAtt *= 1 + realm.hpP;
  p.finalHitAtt += bonuses.rankFinalHit + realm.finalP;
  p.moreSkill += realm.skillP;
  p.reduceHit += realm.reduceP + ResonanceReduction(p.GetZhuLingGongMing());
}

void ApplyBlessings(PlayerCopy& p) {
  // Blessings compound. The buff, a gemBless of 50 and two pets make 1.12 * 1.1 * 1.1, about
  // 1.355.
  for (float* value : {&p.attackAtt, &p.defenceAtt, &p.maxHpAtt}) {
    if (p.wsbuff) *value *= 1.12f;
    if (p.gemBless >= 1) *value *= 1 + 0.002f * p.gemBless;
    *value *= 1 + 0.05f * p.loger.petlist.size();
  }
}

std::int64_t CombatPower(const PlayerCopy& p) {
  // Attack counts plain, with final damage and with skill damage: 100 attack at 1.2 and 1.5 enters
  // as 370. Defence counts twice in the same way, so 100 with a reduction of 0.2 enters as 220.
  const float attack = p.attackAtt + p.attackAtt * p.finalHitAtt + p.attackAtt * p.moreSkill;
  const float defence = p.defenceAtt + (p.reduceHit + 1) * p.defenceAtt;
  return ToInt64(PowerOf(p.maxHpAtt) + (PowerOf(attack) + PowerOf(defence)));
}

bool RecordBestPower(LogSetting2& log, std::int64_t power, DateTime now) {
  if (power <= log.maxce) return false;
  log.maxce = power;
  // The race figure moves only along with a new overall best, on a race day and with a list
  // present.
  if (!log.zhanli.maxcelist.empty() && IsPowerRaceDay(now)) log.zhanli.maxce = power;
  return true;
}

}  // namespace

float EnhancementMultiplier(int level, const LoadConfig& tables) {
  return tables.ratelist[level].Float(kBaseMultiplierColumn);
}

// The steps build on each other: flat values and points first, then points into values, then the
// multipliers, realm and blessings, and the combat power last, from the finished values. Running
// it again on the same input gives the same sums, as the totals are reset first.
bool ComputeAttributes(PlayerCopy& player, const LoadConfig& tables, DateTime now, float eventExp) {
  Bonuses bonuses;
  ResetAttributes(player);
  for (int i = 0; i < kSlotCount; ++i) {
    AddPiece(player, player.equipList[i], EnhancementMultiplier(player.strongList[i], tables));
    AddGems(player, player.gemList[i], bonuses);
  }
  AddDivineOutfit(player, bonuses);
  AddGrowthTracks(player, tables, bonuses);
  TurnPointsIntoValues(player, bonuses);
  ApplyMultipliers(player, tables, bonuses, eventExp);
  ApplyRealm(player, EffectiveRealm(player, tables), bonuses);
  ApplyBlessings(player);

  const VipPerks perks = VipPerksAt(player.vip);
  player.loger.drop = perks.dropChance;
  player.loger.maxClosed2 = perks.offlineMinutes;
  player.CE3 = CombatPower(player);
  return RecordBestPower(player.loger, player.CE3, now);
}

}  // namespace stillpeak
