/*
 * Makes random pieces of equipment. GenerateDrop and GenerateAimed choose a grade, a kind and a
 * pool of affixes, and Make builds the piece from these and the table row of the level. Rolls are
 * matched against bands listed from the highest down. The order of the draws decides which piece a
 * given random sequence yields, so moving or skipping a draw changes the results.
 */
#include "core/equipment_generation.hpp"

#include <span>
#include <vector>

#include <fmt/core.h>

#include "core/affixes.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "core/random.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

using namespace affix;

constexpr int kSkillHitColumn = 1;
constexpr int kLevelColumn = 2;
constexpr int kNamePrefixColumn = 3;

struct Grade {
  int lowestRoll;
  int quality;
  float factor;
  int affixCount;
};
// Of the 9999 possible rolls, 6399 give quality 1, 2000 quality 2, 1000 quality 3, 500 quality 4
// and 100 red.
constexpr Grade kGrades[] = {
    {3601, 1, 1, 1}, {1601, 2, 1.28f, 2}, {601, 3, 1.61f, 3}, {101, 4, 1.94f, 4}, {1, kRedQuality, 2.33f, 6}};
constexpr int kRedRoll = 1;

struct Kind {
  int lowestRoll;
  int aimingCode;
  int slot;
  float multiplier;
  const Affix* unit;  // the affix whose column is the unit of the base value
  bool hasSkillHit;
};
// Each aiming code lies inside its own kind's band, as 7777 does in 7709 to 8854, so BandOf
// handles codes and rolls alike. Keep this true when changing the bands.
constexpr Kind kKinds[] = {{8855, 8888, slot::kHelmet, 1.61f, &kDefence, false},
                           {7709, 7777, slot::kNecklace, 1.61f, &kAttack, true},
                           {6563, 6666, slot::kRing, 1.61f, &kAttack, true},
                           {5417, 5555, slot::kPendant, 1.61f, &kLife, true},
                           {4271, 4444, slot::kBoots, 1.61f, &kDefence, false},
                           {2848, 3333, slot::kSword, 2, &kAttack, false},
                           {1425, 2222, slot::kArmour, 2, &kLife, false},
                           {1, 1111, slot::kShorts, 2, &kDefence, false}};

using AffixPool = std::vector<const Affix*>;

int Roll(Random& random) {
  return random.Int(1, 10000);
}

// The bands are listed from the highest roll down.
template <class Band, std::size_t N>
const Band& BandOf(const Band (&bands)[N], int roll) {
  for (const Band& band : bands) {
    if (roll >= band.lowestRoll) return band;
  }
  return bands[N - 1];
}

AffixPool FullPool() {
  return {&kAttack,    &kFinalHit,  &kStrength, &kStamina, &kEndurance,
          &kAllPoints, &kWearLevel, &kDefence,  &kLife};
}

// The narrow pool has five entries, or six for attack kinds, and is used only if it holds more
// than the grade draws. Up to four affixes it suffices; a red piece draws six and therefore gets
// the full pool of nine.
AffixPool PoolSuiting(const Kind& kind, const Grade& grade) {
  AffixPool pool{&kStrength, &kStamina, &kEndurance, &kAllPoints, kind.unit};
  if (kind.unit == &kAttack) pool.push_back(&kFinalHit);
  return std::ssize(pool) > grade.affixCount ? pool : FullPool();
}

// On equal levels the earlier slot wins. Pieces without combat power, such as empty slots, are
// passed over; if none is left, the caller's code stands.
int CodeOfLowestWornPiece(const PlayerCopy& player, int otherwise) {
  int lowestLevel = 999;
  int code = 0;
  for (const Equipment2& piece : std::span(player.equipList).first(kBasicSlotCount)) {
    if (piece.ce <= 0 || piece.level >= lowestLevel) continue;
    lowestLevel = piece.level;
    code = SlotCodeOf(piece.GetEquipIndex() - 1);
  }
  return code != 0 ? code : otherwise;
}

Equipment2 Make(int level, std::string_view made, const Grade& grade, const Kind& kind, AffixPool pool,
                const Forge& forge) {
  // The area must be set before MakeIconPath and BaseValue, which depend on it. The icon uses the
  // requested level, before the row's own level replaces it.
  Equipment2 piece;
  piece.made = made;
  piece.quality = grade.quality;
  piece.area = kSlotNames[kind.slot];
  piece.level = level;
  piece.MakeIconPath();

  const Row row = forge.tables.equiplist[level / kLevelsPerEquipmentRow];
  piece.level = row.Int(kLevelColumn);
  // For a red sword this is 2.33 * 2 = 4.66 times the row's attack unit.
  piece.BaseValue() = grade.factor * (kind.multiplier * row.Float(kind.unit->column));
  if (kind.hasSkillHit) piece.skillHit = row.Float(kSkillHitColumn);
  piece.id = NextPieceId(forge.player.loger, forge.now);
  piece.nick = row.Text(kNamePrefixColumn) + piece.area;

  // Each drawn affix leaves the pool, so none is granted twice. The pool must hold at least
  // affixCount entries.
  for (int i = 0; i < grade.affixCount; ++i) {
    const auto drawn = pool.begin() + forge.random.Int(0, static_cast<int>(pool.size()));
    (*drawn)->Grant(piece, row);
    pool.erase(drawn);
  }
  // Comes last, since the affixes add to combat power.
  piece.GetCE();
  return piece;
}

}  // namespace

Equipment2 GenerateDrop(int level, std::string_view made, const Forge& forge) {
  const Grade& grade = BandOf(kGrades, Roll(forge.random));
  if (grade.quality == kRedQuality) AddTo(forge.player.loger.redE, 1);
  const Kind& kind = BandOf(kKinds, Roll(forge.random));
  return Make(level, made, grade, kind, FullPool(), forge);
}

Equipment2 GenerateAimed(int level, std::string_view made, int slotCode, const Forge& forge) {
  // Both rolls are drawn even if the code makes them unnecessary, so the sequence of draws is the
  // same for every code.
  const int qualityRoll = Roll(forge.random);
  const int slotRoll = Roll(forge.random);
  const Grade& grade = BandOf(kGrades, slotCode != 0 ? kRedRoll : qualityRoll);
  if (slotCode == 0) slotCode = slotRoll;
  // Runs after the grade is chosen, so a box opened with code 0 keeps its rolled quality and only
  // its slot is redirected.
  if (made == origin::kBox) slotCode = CodeOfLowestWornPiece(forge.player, slotCode);
  const Kind& kind = BandOf(kKinds, slotCode);

  Equipment2 piece = Make(level, made, grade, kind, PoolSuiting(kind, grade), forge);
  // A reforged piece is above the character's level, so it always gets the reduction that makes it wearable.
  if (Contains(made, origin::kReforge))
    kWearLevel.Grant(piece, forge.tables.equiplist[level / kLevelsPerEquipmentRow]);
  return piece;
}

int SlotCodeOf(int slotIndex) {
  for (const Kind& kind : kKinds) {
    if (kind.slot == slotIndex) return kind.aimingCode;
  }
  return 0;
}

// The time moves in whole seconds, so the counter is what tells apart pieces made within the same
// second.
std::string NextPieceId(LogSetting2& log, DateTime now) {
  std::string id = fmt::format("{}-{}", now.Ticks(), log.makeECount);
  AddTo(log.makeECount, 1);
  return id;
}

}  // namespace stillpeak
