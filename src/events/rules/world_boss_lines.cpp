// The world bosses' titles, and the lines of the player's strikes against them.
#include <fmt/core.h>

#include "combat/rules/sword_arts.hpp"
#include "events/rules/world_boss.hpp"

namespace stillpeak {
namespace {

// The lowest bracket with a title of its own. Each entry of kTitles stands for one bracket of 100
// levels counted from here, so the order of the table decides which boss a bracket meets.
constexpr int kFirstTitledBracket = 300;
constexpr std::string_view kTitles[] = {
    "幽冥狂狮",        "疾风魔狼",        "泰坦巨猿",      "天青牛蟒",        "魔魂大白鲨",
    "邪火凤凰",        "蓝电霸王龙",      "地穴魔蛛",      "邪魔虎鲸王",      "炼狱主宰•烬无咎",
    "雪域吟游者•白商", "细语者•闻幽",     "血指•殷九",     "暗夜行者•晦明",   "黑暗熔岩•赤垣",
    "无尽风暴•扶摇子", "大地吞岩者•坤吾", "死亡剑刃•断青", "毁灭深渊•归墟客", "霜之剑刃•凌寒",
    "冰霜战歌•朔鸣",   "死灵骑士•骨铮",   "冰霜之翼•玄翎", "逐风者•商飙",     "暮色游侠•迟归",
    "日落镰刀•虞渊",   "黑翼吞噬者•墨吞", "破颅者•屠岳"};

// The highest technique number that the seven colours cover: 61 to 70 take the last one, orange.
// Raising it calls for a further colour, or the index in StrikeLine runs past the table.
constexpr int kTechniques = 70;
// Ten techniques to a colour, from the one numbered 1.
constexpr std::string_view kTechniqueColors[] = {"red",    "red",  "yellow", "#00FFFF",
                                                 "purple", "blue", "orange"};

// {0} is the technique, {1} those slain by it.
constexpr std::string_view kStrikes[] = {
    "你使出{0}，如同莲花绽放，{1}在剑影中溃不成军。",
    "你使出{0}，雷霆之怒落在{1}身上，瞬间溃散如烟。",
    "你使出{0}，剑势如破云之雷，{1}化作一片碎云。",
    "你使出{0}，剑光蕴含着邪恶之力，{1}在天魔之刃下土崩瓦解。",
    "{0}势不可挡，{1}被你所击溃",
    "{0}剑气贯穿虚空，，{1}被剑气裹挟着飞升",
    "{0}威势无可匹敌，{1}如云破雾散",
    "{0}如虎啸山林，{1}在威猛之下崩溃",
    "{0}上汇聚了炽热的火焰，每一下攻击都如同烈火焚烧一切。{1}在烈焰剑法的攻击下瞬间化为灰烬。",
    "你的剑如同冰霜一般冷冽，每一击都带有凛冽的寒气。{1}在{0}的攻击下，身体逐渐被冰封。",
    "你一声虎啸，剑气纵横。你的剑如虎牙，迅速而精准，{1}在{0}的攻击下瞬间被打败",
    "你化身为月，你的剑就是新月。在{0}的攻击下{1}黑暗无所遁形，瞬间被斩破",
    "你化身为风，剑在风中穿梭，无法捉摸。{1}在{0}的攻击下瞬间被击中。",
    "你挥舞{0}，剑如同狂风一般迅猛，将{1}瞬间卷入其中，撕成碎片",
    "你的剑划破虚空，冷冽的剑气与空气摩擦，发出尖锐的声响，一剑{0}挥出，空间仿佛被撕裂，{1}在破空剑法的攻击下无处可逃",
    "你化身为龙，在龙的威严和力量之下，使出一招{0}，剑舞动的更加迅猛，以龙的形象将敌人瞬间消灭。",
    "你的剑散发出伏魔的气息，每一击都有如神明的力量。{1}在{0}的攻击下，瞬间败北。",
    "你化身为金蝉。{1}在{0}的攻击下，无法捉摸你的真实位置，瞬间被击败。",
    "你的剑发出龙吟之声，每一击都带有龙的威严和力量。{1}在{0}的攻击下瞬间被击溃。",
    "你手持利剑，瞬间凝聚全身力量，剑身如同死神一般，破灭一切。{1}在{0}的攻击下，瞬间化为虚无。",
    "你孤独如影，剑出如影。{1}在{0}下无处可逃。",
    "你双手结印，体内真气沸腾，万剑齐发。你的剑化身为万剑之首，引领万剑，势不可挡。{1}在{0}的攻击下瞬间被淹没。",
    "你激发玄冰之力，使剑身覆盖一层寒冰，犹如冰霜之剑。{1}在{0}的攻击下，身体被冰封，瞬间失去战斗力。",
    "你如海浪一般跃起，剑势如同海浪般汹涌澎湃，使出{0}瞬间将敌人冲垮。",
    "你的剑穿过敌人的魂魄，直接攻击其内心。{1}在{0}的攻击下，心神被扰乱，瞬间崩溃。",
    "你与风同行，剑出如风。{1}在{0}的攻击下瞬间被击溃。",
    "你手持雷神之剑，雷电缠绕。{1}在{0}的攻击下，瞬间被击溃。",
    "你的剑法快如闪电，犹如无影一般。{1}在{0}在闪烁中击败敌人。",
    "你以柔克刚，后发制人。{1}在{0}的引导下，化敌人的攻击于无形，反攻使敌人措手不及。",
};

std::string StrikeLine(int technique, float damage, std::string_view title) {
  const std::string art =
      fmt::format("<color={}>{}</color>", kTechniqueColors[(technique - 1) / 10], SwordArtName(technique));
  // Damage is told as a number of slain: 600 damage at 60 each reads as 10.
  const std::string slain = fmt::format("{}只{}", ToInt64(damage / kDamagePerWorldMinion), title);
  return fmt::format(fmt::runtime(kStrikes[technique % std::size(kStrikes)]), art, slain) + "<color=red>";
}

}  // namespace

std::string_view WorldBossTitle(int bracket) {
  // The lower bound is tested first, so the index cannot be negative. Bracket 300 gives entry 0
  // and 3000 the last, 27; 3100 falls through to the general title.
  const bool titled =
      bracket >= kFirstTitledBracket && (bracket - kFirstTitledBracket) / 100 < std::ssize(kTitles);
  return titled ? kTitles[(bracket - kFirstTitledBracket) / 100] : "诸神黄昏BOSS";
}

// Reads the HP and name that WorldPhase sets in the record, so that has to run first.
RaidEnemy WorldEnemy(const WorldBOSS2& record, Random& random) {
  return {.name = fmt::format("<color=#81BAE1>{}</color>", record.nick),
          .hp = record.hp,
          .describeStrike = [title = record.nick, &random](float damage) {
            // The closure holds its own copy of the title but only a reference to the generator,
            // which must outlive the enemy.
            return StrikeLine(random.Int(0, kTechniques), damage, title);
          }};
}

}  // namespace stillpeak
