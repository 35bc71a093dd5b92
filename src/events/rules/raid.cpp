/*
 * Plays out a raid and supplies two helpers that other event rules share. FightRaid adds up the
 * damage in allhit while the enemy's HP merely falls for display, since the player's blow returns
 * false every time.
 */
#include "events/rules/raid.hpp"

#include <fmt/core.h>

#include "core/number_text.hpp"
#include "core/player.hpp"
#include "events/rules/entries.hpp"

namespace stillpeak {

Raid FightRaid(PlayerCopy& player, RaidEnemy enemy, Random& random) {
  Raid raid;
  const auto AttackMonster = [&](int round, HitData& hd) {
    // Each blow is a thirtieth of combat power times 0.9 to 1.2. At 300,000 that is 9,000 to
    // 12,000, so 30 blows stay within 360,000, below the doubled power that the plausibility tests
    // allow.
    const float damage = random.Float(0.9f, 1.2f) * static_cast<float>(player.CE3 / kRaidRounds);
    AddTo(raid.allhit, ToInt64(damage));
    enemy.hp = SaturatingSub(enemy.hp, ToInt64(damage));
    hd.mHit = static_cast<float>(enemy.hp);
    hd.mContent = fmt::format("[{}]{}", round, enemy.describeStrike(damage));
    return false;
  };
  const auto AttackPlayer = [&](int round, HitData& hd) {
    const float damage = player.maxHpAtt * random.Float(enemy.leastShare, enemy.mostShare);
    return CounterBlow(player.hp, damage, round + 1, enemy.name, hd);
  };

  player.hp = player.maxHpAtt;
  raid.log = RunRounds(AttackMonster, AttackPlayer, kRaidRounds);
  return raid;
}

bool CounterBlow(float& playerHp, float damage, int number, std::string_view enemy, HitData& hd) {
  playerHp -= damage;
  hd.pHit = playerHp;
  hd.pContent = MonsterBlowLine(number, enemy, damage);
  // HP is a float, so a remainder between 0 and 1 already counts as fallen.
  return playerHp < 1;
}

RaidPhase BossPhase(std::string name, std::int64_t hp, std::int64_t maxHp) {
  return {.boss = true,
          .name = std::move(name),
          .fill = ShareOf(hp, maxHp),
          .figure = ConvertNum2(static_cast<float>(hp)) + "/" + ConvertNum2(static_cast<float>(maxHp))};
}

}  // namespace stillpeak
