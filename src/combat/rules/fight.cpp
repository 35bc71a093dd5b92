/*
 * Resolves a whole fight at once and returns it as a log. ResolveFight fills both sides' HP and
 * hands the two blows of a Fight to the round runner. The blows work directly on the player's and
 * the monster's hp, so damage that depends on the HP left takes earlier blows into account, and
 * the final HP stays in both. FightOptions switches the parts that differ between kinds of fight.
 */
#include "combat/rules/fight.hpp"

#include <algorithm>
#include <functional>

#include <fmt/core.h>

#include "combat/rules/sword_arts.hpp"
#include "core/item_ids.hpp"
#include "core/saturate.hpp"

namespace stillpeak {
namespace {

// Where skillMoreLv keeps each skill's extra levels.
constexpr std::size_t kWrathExtra = 0;
constexpr std::size_t kCourageExtra = 1;
constexpr std::size_t kSwordArtExtra = 2;

// The message in AttackPlayer spells out 666, so the two have to change together.
constexpr float kAbsoluteDefenceDamage = 666;

// Holds references to the player, the monster and the bar, which have to outlive it. With describe
// false a blow has the same effect on HP and records but leaves its text out of the HitData.
class Fight {
 public:
  Fight(PlayerCopy& player, Monster2& monster, const SkillBar& bar, const FightOptions& options, DateTime now)
      : player_(player), monster_(monster), bar_(bar), options_(options), now_(now) {}

  bool AttackMonster(int round, HitData& hit, bool describe = true) {
    // The bar repeats: after its last slot comes the first again.
    const SkillInfo& sf = bar_[round % kSkillBarSize];
    const float damage = Damage(sf);
    monster_.hp -= damage;
    hit.mHit = monster_.hp;
    const auto Line = [&] { return PlayerBlowLine(round, Name(sf), monster_.nick, damage); };
    if (describe) hit.mContent = Line();
    // A blow of kGrowingCourage never counts as a record. The line is passed as a function so that
    // an undescribed blow builds its text only when a record falls.
    if (sf.id != item_id::kGrowingCourage)
      RecordBestHit(damage, [&] { return describe ? hit.mContent : Line(); });
    // Less than 1 HP counts as beaten, so 0.4 left ends the fight.
    return monster_.hp < 1;
  }

  bool AttackPlayer(int round, HitData& hit, bool describe = true) {
    const int number = round + options_.counterNumberShift;
    // With jdfy at 4 the fixed blow falls when round is 3, 7 or 11. The test for more than 0 also
    // keeps the remainder from dividing by zero.
    if (options_.absoluteDefence && player_.jdfy > 0 && (round + 1) % player_.jdfy == 0) {
      player_.hp -= kAbsoluteDefenceDamage;
      if (describe) {
        hit.pContent = fmt::format(
            "<color=#00E9FF>[{}]神装技能<绝对防御>触发，{}对你造成了<color=green>666</color>点伤害</color>",
            number, monster_.nick);
      }
    } else {
      // Attack 500 against defence 300 with reduceHit 0.25 costs 150 HP.
      const float damage = BaseDamage(monster_.attack, player_.defenceAtt) * (1 - player_.reduceHit);
      player_.hp -= damage;
      if (describe) hit.pContent = MonsterBlowLine(number, monster_.nick, damage);
    }
    hit.pHit = player_.hp;
    return player_.hp < 1 && !options_.cannotLose;
  }

  void SetHp(float monsterHp, float playerHp) {
    monster_.hp = monsterHp;
    player_.hp = playerHp;
  }

 private:
  int Level(const SkillInfo& skill, std::size_t extra) const {
    return SaturatingAdd(skill.level, player_.skillMoreLv[extra]);
  }

  float Damage(const SkillInfo& skill) const {
    const bool wrath = skill.id == item_id::kHeavensWrath;
    float damage = SkillDamage(skill);
    // With the stage limit of 2000, the factor reaches a wrath blow on a level 2000 monster but
    // not on one of level 2001; other skills take it at any level.
    if (!wrath || monster_.level <= options_.wrathBoostUpToLevel) damage *= player_.finalHitAtt;
    if (!options_.extraDamage) return damage;
    // Added after the final-hit factor, so neither this amount nor the pet's is multiplied by it.
    if (FromAbove(skill)) damage += 3 * player_.attackAtt;
    return damage + static_cast<float>(player_.pet.trueHit);
  }

  float SkillDamage(const SkillInfo& skill) const {
    const float base = BaseDamage(player_.attackAtt, monster_.defence);
    if (skill.id == item_id::kSwordArt) {
      return base * (static_cast<float>(Level(skill, kSwordArtExtra)) * 0.1f + 1) * player_.moreSkill;
    }
    if (skill.id == item_id::kHeavensWrath) {
      // Level 10 takes 6 percent of the monster's full HP.
      const float share = static_cast<float>(Level(skill, kWrathExtra)) * 0.005f + 0.01f;
      return base + monster_.maxHp * share + 2 * player_.maxHpAtt;
    }
    if (skill.id == item_id::kGrowingCourage) {
      const float left = monster_.hp / monster_.maxHp;
      const auto level = static_cast<float>(Level(skill, kCourageExtra));
      // With 11 percent of HP left and level 10 the factor is 0.5 * 0.61 * 10 + 1.05 = 4.1.
      const float factor = left > 0.6f ? 1.05f : (0.61f - left) * 0.61f * level + 1.05f;
      return base * factor * player_.moreSkill;
    }
    return base;
  }

  // The special skill 神龙摆尾 strengthens every blow but 天罚.
  bool FromAbove(const SkillInfo& skill) const {
    return options_.extraDamage && player_.ss.shenLongBaiWei == 1 && skill.id != item_id::kHeavensWrath;
  }

  std::string Name(const SkillInfo& skill) const {
    std::string name;
    if (skill.id == item_id::kSwordArt) {
      name = fmt::format("<color=orange>{}</color>", SwordArtName(Level(skill, kSwordArtExtra)));
    } else if (skill.id == item_id::kHeavensWrath) {
      name = "<color=red>天罚</color>";
    } else if (skill.id == item_id::kGrowingCourage) {
      name = "<color=purple>越战越勇</color>";
    } else {
      name = skill.id == kNoSkill ? "<color=blue>普通攻击</color>" : skill.id;
    }
    return FromAbove(skill) ? fmt::format("<size=26><color=red>极·</color>{}</size>", name) : name;
  }

  template <class MakeLine>
  void RecordBestHit(float damage, const MakeLine& line) {
    if (options_.record == BestHitRecord::None) return;
    const bool tower = options_.record == BestHitRecord::Tower;
    float& best = tower ? player_.loger.lstHit : player_.loger.bossHit;
    // A tie keeps the older record.
    if (!(damage > best)) return;
    best = damage;
    (tower ? player_.loger.lststr : player_.loger.bossstr) = line() + now_.TimeStamp();
  }

  PlayerCopy& player_;
  Monster2& monster_;
  const SkillBar& bar_;
  FightOptions options_;
  DateTime now_;
};

}  // namespace

FightLog ResolveFight(PlayerCopy& player, Monster2& monster, const SkillBar& bar, const FightOptions& options,
                      DateTime now) {
  player.hp = player.maxHpAtt;
  monster.hp = monster.maxHp;
  Fight fight(player, monster, bar, options, now);
  if (options.cannotLose) {
    // A blow depends on the round only through its slot of the bar.
    return RunProtectedRounds({.playerBlow = std::bind_front(&Fight::AttackMonster, &fight),
                               .monsterBlow = std::bind_front(&Fight::AttackPlayer, &fight),
                               .setHp = std::bind_front(&Fight::SetHp, &fight),
                               .barLength = kSkillBarSize});
  }
  return RunRounds([&](int round, HitData& hit) { return fight.AttackMonster(round, hit); },
                   [&](int round, HitData& hit) { return fight.AttackPlayer(round, hit); });
}

const SkillBar& FixSkilllist(const PlayerCopy& player, const SkillBar& bar) {
  const bool empty = std::ranges::all_of(bar, [](const SkillInfo& slot) { return slot.id == kNoSkill; });
  // Returns a reference, so the chosen bar has to outlive its use.
  return empty ? player.skilllist : bar;
}

float BaseDamage(float attack, float defence) {
  return attack > defence ? attack - defence : 1;
}

}  // namespace stillpeak
