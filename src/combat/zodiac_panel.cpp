/*
 * Draws the twelve beasts of the current tier and lets the player challenge them or look at those
 * already beaten. DrawBeast picks what a press does from the state at drawing time, and Fight
 * checks again once the player has confirmed. The whole fight is resolved before the panel replays
 * it, so a win is marked and saved ahead of the first blow shown.
 */
#include "combat/challenge.hpp"
#include "combat/rules/zodiac.hpp"
#include "core/load_config.hpp"
#include "shell/gif_animation.hpp"

namespace stillpeak {
namespace {

constexpr engine::Color kSilhouette{0, 0, 0, 255};

// The halos that the second and the third tier add.
constexpr const char* kHalos[] = {"TeXiao", "TeXiao2"};

// The twelve zodiac beasts of the highest open tier.
class ChineseZooSRC : public Script {
 public:
  void OnShow() override {
    const int tier = HighestOpenTier(Player());
    Find("Title").SetText(fmt::format("十二神兽 · 第{}阶", tier + 1));
    for (int index = 0; index < kZodiacBeasts; ++index) DrawBeast({tier, index});
  }

 private:
  void DrawBeast(ZodiacBeast beast) {
    const Node button = Find(fmt::format("Zoos/Zoo{}", beast.index));
    const bool beaten = IsBeaten(Player(), beast);
    button.SetSelected(!beaten && MayChallenge(Player(), beast));
    button.Find("Image").SetTint(beaten ? engine::kWhite : kSilhouette);
    for (int i = 0; i < std::ssize(kHalos); ++i) {
      // Halos of lower tiers are already earned, the tier's own halo stays dark until the beast is
      // beaten. At tier 2 the first halo is white at once and the second waits for the win; at
      // tier 0 both are hidden.
      const Node halo = button.Find(kHalos[i]);
      halo.SetActive(i < beast.tier);
      halo.SetTint(beaten || i + 1 < beast.tier ? engine::kWhite : kSilhouette);
    }

    if (beaten) {
      button.SetOnClick([this, beast] { View(beast); });
    } else {
      button.SetOnClick([this, beast] {
        Confirm(fmt::format("是否开始挑战 {} 级神兽", beast.ChallengeLevel()),
                [this, beast] { Fight(beast); });
      });
    }
  }

  void View(ZodiacBeast beast) {
    const Node view = Find("ShowPanel");
    view.Show();
    // The pictures are numbered from 1, the beasts from 0.
    view.Find("Beast").Get<GifAnimation>()->Play(fmt::format("UI/ZooS/{}", beast.index + 1));
    for (int i = 0; i < std::ssize(kHalos); ++i) view.Find(kHalos[i]).SetActive(i < beast.tier);
  }

  void Fight(ZodiacBeast beast) {
    if (!MayChallenge(Player(), beast)) {
      ShowTip("需要先挑战上一个神兽");
      return;
    }

    const std::optional<Monster2> row = LoadMonster(Tables().zodiacMonsters, beast);
    // Without a table row the fight runs against a default monster, and a win over it is not
    // marked as beaten.
    const Monster2 monster = row.value_or(Monster2());
    FightLog log = FightChallenge(
        {.monster = monster, .kind = MiJingType::Zodiac, .background = "UI/Map/WorldBOSS"}, kZodiacFight);
    if (!log.won) {
      ConcludeLostChallenge(std::move(log), monster);
      return;
    }
    if (row) MarkBeaten(Player(), beast);
    Win(std::move(log), monster);
  }

  static void Win(FightLog log, const Monster2& monster) {
    SaveLocally();
    StartBattle2& battle = *StartBattle2::instance;
    battle.PlayFight(
        battle.Replay(std::move(log), {fmt::format("你战胜了{} 三维属性转化率增加10%", monster.nick),
                                       "挑战<color=red>十二神兽</color>成功，正在打扫战场", "战斗结束"}));
  }
};

const ScriptType<ChineseZooSRC> kChineseZoo("ChineseZooSRC");

}  // namespace
}  // namespace stillpeak
