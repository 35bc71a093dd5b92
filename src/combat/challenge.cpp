/*
 * Holds the steps shared by the special challenges: opening and resolving a fight, replaying a
 * defeat and paying for a victory.
 */
#include "combat/challenge.hpp"

#include "core/number_text.hpp"

namespace stillpeak {

FightLog FightChallenge(FightScene scene, const FightOptions& options) {
  PlayerCopy& player = Player();
  // Copied out first, because the scene is moved into OpenFight before the fight is resolved.
  Monster2 monster = scene.monster;
  StartBattle2::instance->OpenFight(std::move(scene));
  return ResolveFight(player, monster, FixSkilllist(player, player.skilllistMJ), options, Now());
}

void ConcludeLostChallenge(FightLog log, const Monster2& monster) {
  StartBattle2& battle = *StartBattle2::instance;
  SaveLocally();
  battle.PlayFight(
      battle.Replay(std::move(log), {DefeatLine(monster.level, monster.nick), "挑战失败，战斗中止"}));
}

std::string PayChallengeExp(const Monster2& monster) {
  // The experience is added while the text is built, so every call pays again.
  return fmt::format("你战胜了{} 获得淬体精华*{}，经验*{}", monster.nick, monster.lingshi,
                     ConvertNum2(Player().AddExp(monster.exp)));
}

}  // namespace stillpeak
