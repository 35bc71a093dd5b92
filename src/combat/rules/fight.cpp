#include "combat/rules/fight.hpp"

#include <algorithm>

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

constexpr float kAbsoluteDefenceDamage = 666;

struct Strike {
  float damage = 0;
  std::string name;
};

class Fight {
 public:
  Fight(PlayerCopy& player, Monster2& monster, const SkillBar& bar, const FightOptions& options, DateTime now)
      : player_(player), monster_(monster), bar_(bar), options_(options), now_(now) {}

  bool AttackMonster(int round, HitData& hit) {
    const SkillInfo& sf = bar_[round % kSkillBarSize];
    Strike strike = UseSkill(sf);
    AddBonuses(strike, sf.id == item_id::kHeavensWrath);

    monster_.hp -= strike.damage;
    hit.mHit = monster_.hp;
    hit.mContent = PlayerBlowLine(round, strike.name, monster_.nick, strike.damage);
    if (sf.id != item_id::kGrowingCourage) RecordBestHit(strike.damage, hit.mContent);
    return monster_.hp < 1;
  }

  bool AttackPlayer(int round, HitData& hit) {
    const int number = round + options_.counterNumberShift;
    if (options_.absoluteDefence && player_.jdfy > 0 && (round + 1) % player_.jdfy == 0) {
      player_.hp -= kAbsoluteDefenceDamage;
      hit.pContent = fmt::format(
          "<color=#00E9FF>[{}]神装技能<绝对防御>触发，{}对你造成了<color=green>666</color>点伤害</color>",
          number, monster_.nick);
    } else {
      const float damage = BaseDamage(monster_.attack, player_.defenceAtt) * (1 - player_.reduceHit);
      player_.hp -= damage;
      hit.pContent = MonsterBlowLine(number, monster_.nick, damage);
    }
    hit.pHit = player_.hp;
    return player_.hp < 1 && !options_.cannotLose;
  }

 private:
  int Level(const SkillInfo& skill, std::size_t extra) const {
    return SaturatingAdd(skill.level, player_.skillMoreLv[extra]);
  }

  Strike UseSkill(const SkillInfo& skill) const {
    const float base = BaseDamage(player_.attackAtt, monster_.defence);
    if (skill.id == item_id::kSwordArt) {
      const int level = Level(skill, kSwordArtExtra);
      return {base * (static_cast<float>(level) * 0.1f + 1) * player_.moreSkill,
              fmt::format("<color=orange>{}</color>", SwordArtName(level))};
    }
    if (skill.id == item_id::kHeavensWrath) {
      const float share = static_cast<float>(Level(skill, kWrathExtra)) * 0.005f + 0.01f;
      return {base + monster_.maxHp * share + 2 * player_.maxHpAtt, "<color=red>天罚</color>"};
    }
    if (skill.id == item_id::kGrowingCourage) {
      const float left = monster_.hp / monster_.maxHp;
      const auto level = static_cast<float>(Level(skill, kCourageExtra));
      const float factor = left > 0.6f ? 1.05f : (0.61f - left) * 0.61f * level + 1.05f;
      return {base * factor * player_.moreSkill, "<color=purple>越战越勇</color>"};
    }
    return {base, skill.id == kNoSkill ? "<color=blue>普通攻击</color>" : skill.id};
  }

  void AddBonuses(Strike& strike, bool wrath) const {
    if (!wrath || monster_.level <= options_.wrathBoostUpToLevel) strike.damage *= player_.finalHitAtt;
    if (!options_.extraDamage) return;
    if (player_.ss.shenLongBaiWei == 1 && !wrath) {
      strike.damage += 3 * player_.attackAtt;
      strike.name = fmt::format("<size=26><color=red>极·</color>{}</size>", strike.name);
    }
    strike.damage += static_cast<float>(player_.pet.trueHit);
  }

  void RecordBestHit(float damage, const std::string& line) {
    if (options_.record == BestHitRecord::None) return;
    const bool tower = options_.record == BestHitRecord::Tower;
    float& best = tower ? player_.loger.lstHit : player_.loger.bossHit;
    if (!(damage > best)) return;
    best = damage;
    (tower ? player_.loger.lststr : player_.loger.bossstr) = line + now_.TimeStamp();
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
  return RunRounds([&](int round, HitData& hit) { return fight.AttackMonster(round, hit); },
                   [&](int round, HitData& hit) { return fight.AttackPlayer(round, hit); });
}

const SkillBar& FixSkilllist(const PlayerCopy& player, const SkillBar& bar) {
  const bool empty = std::ranges::all_of(bar, [](const SkillInfo& slot) { return slot.id == kNoSkill; });
  return empty ? player.skilllist : bar;
}

float BaseDamage(float attack, float defence) {
  return attack > defence ? attack - defence : 1;
}

}  // namespace stillpeak
