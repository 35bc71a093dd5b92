/*
 * Shows a fight on the panel. OpenFight takes over the scene, resets the figures and fills the
 * gauges; PlayFight then runs Replay, which steps through a log of blows that is already complete.
 * The scene stays in scene_ because the gauges read it during the replay. The opponents of special
 * fights are also remembered by kind, so that ViewMonsterATT can describe them later.
 */
#include "combat/fight_figures.hpp"
#include "combat/start_battle.hpp"
#include "core/number_text.hpp"
#include "core/text.hpp"
#include "shell/chat.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

using fight_figures::Striker;

constexpr float kBlowSeconds = 0.2f;
constexpr engine::Vec2 kMenuAside{-1000, 0};

void DrawGauge(Node figure, Node bar, float value, float maximum) {
  figure.SetText(ConvertNum2(value) + "/" + ConvertNum2(maximum));
  // A maximum of zero gives an empty bar instead of a division by zero, and a value above the
  // maximum stops at a full one.
  bar.SetFill(value > 0 && maximum > 0 ? std::min(value / maximum, 1.0f) : 0);
}

// A job title is a grade and a post: "未入流 平民".
std::string_view PostOf(const std::string& jobTitle) {
  // The views point into `jobTitle`, which must outlive the result. A title without a space is
  // returned whole.
  const std::vector<std::string_view> words = SplitViews(jobTitle, ' ');
  return words.size() > 1 ? words[1] : words[0];
}

// Each figure is shown 3 above the value passed in: 97 is formatted as 100.
std::string AttributeLines(std::string_view who, float attack, float defence, float maxHp) {
  constexpr float kShownOffset = 3;
  return fmt::format("\n{0}攻击：{1}\n{0}防御：{2}\n{0}生命：{3}", who, ConvertNum2(attack + kShownOffset),
                     ConvertNum2(defence + kShownOffset), ConvertNum2(maxHp + kShownOffset));
}

}  // namespace

void StartBattle2::BindFightPanel() {
  fighting_ = Find("Fighting");
  chat = fighting_.Find("FightChat").Get<Chat>();
  mNick = fighting_.Find("Monster/Nick");
  monsterHP = fighting_.Find("Monster/CurrentHP");
  monsterHB = fighting_.Find("Monster/HP");
  pNick = fighting_.Find("Player/Nick");
  playerHP = fighting_.Find("Player/CurrentHP");
  playerHB = fighting_.Find("Player/HP");
  battlenext = fighting_.Find("Next");
}

void StartBattle2::OpenFight(FightScene scene) {
  ++fightsOpened;
  // Stops the previous replay before the scene changes, or it would go on drawing its blows over
  // the new fight.
  fighting_.StopTasks();
  scene_ = std::move(scene);
  onStages_ = false;
  // Refers to the stored scene, as the parameter has been moved from.
  const Monster2& opponent = scene_.monster;
  if (scene_.kind != MiJingType::Stage) {
    mijingType = scene_.kind;
    lastOpponents_[scene_.kind] = opponent;
  }

  fighting_.Show();
  fighting_.Find("Resume").Hide();
  // ExitFight moves the menu back.
  if (!scene_.keepsMenuInView) Find("MiJingPanel").SetPosition(kMenuAside);
  if (!scene_.background.empty()) fighting_.Find("FightBG").SetPicture(scene_.background);

  AddFightChat(fmt::format("\n你遇到了Lv.{}{}", opponent.level, opponent.nick));
  const std::string post = scene_.showsPost ? fmt::format("[{}]", PostOf(player.jobTitle)) : "";
  mNick.SetText(fmt::format("Lv.{} {}", opponent.level, opponent.nick));
  pNick.SetText(fmt::format("Lv.{} {}{}", player.lv, player.nick, post));

  fight_figures::Stand(fighting_, opponent.nick);
  // Health is refilled before the gauges are drawn. FightChallenge also relies on it, since it
  // resolves the fight after this call.
  player.hp = player.maxHpAtt;
  UpdatePlayerUI(player.hp);
  UpdateMonsterUI(opponent.maxHp);
  UpdateExp();
}

void StartBattle2::PlayFight(Task task) {
  fighting_.StopTasks();
  fighting_.Start(std::move(task));
}

// The parameters are taken by value so that they live in the coroutine across its pauses;
// references could dangle. Each round takes two pauses of 0.2 seconds, so ten rounds last about 4
// seconds.
Task StartBattle2::Replay(FightLog log, std::vector<std::string> closingLines) {
  for (const HitData& hd : log.hitlist) {
    co_await Seconds(kBlowSeconds);
    AddFightChat(hd.mContent);
    // The log's figure is used as the health left, not as damage.
    UpdateMonsterUI(hd.mHit);
    fight_figures::Pose(fighting_, Striker::Player);

    co_await Seconds(kBlowSeconds);
    // Without a counter the second pause has still passed, and the player's pose stays until the
    // next change.
    if (hd.pContent == HitData::kNoCounter) continue;
    AddFightChat(hd.pContent);
    UpdatePlayerUI(hd.pHit);
    fight_figures::Pose(fighting_, Striker::Foe);
  }
  fight_figures::Pose(fighting_, Striker::Nobody);
  for (const std::string& line : closingLines) AddFightChat(line);
}

void StartBattle2::UpdatePlayerUI(float hp) {
  DrawGauge(playerHP, playerHB, hp, player.maxHpAtt);
}

void StartBattle2::UpdateMonsterUI(float hp) {
  // A scene with a fixed health text keeps that text and a full bar throughout, and its foe is
  // never shown as beaten.
  fight_figures::ShowFoeBeaten(fighting_, scene_.fixedMonsterHp.empty() && hp <= 0);
  if (scene_.fixedMonsterHp.empty()) {
    DrawGauge(monsterHP, monsterHB, hp, scene_.monster.maxHp);
  } else {
    monsterHP.SetText(scene_.fixedMonsterHp);
    monsterHB.SetFill(1);
  }
}

void StartBattle2::UpdateExp() {
  DrawGauge(fighting_.Find("EXP/CurrentExp"), fighting_.Find("EXP/Exp"), static_cast<float>(player.exp),
            static_cast<float>(player.maxExp));
}

void StartBattle2::AddFightChat(const std::string& content) {
  chat->AddChat(content);
}

void StartBattle2::AddChatALL(const std::string& content) {
  AddFightChat(content);
  HelloBmob2::instance->AddChat(content, true);
}

void StartBattle2::ViewMonsterATT() {
  // These two kinds read the `monster` member; the others need an opponent that OpenFight has
  // remembered.
  const bool own = mijingType == MiJingType::Stage || mijingType == MiJingType::PoMieBoss;
  if (!own && !lastOpponents_.contains(mijingType)) {
    ShowTip("没有可查看的信息");
    return;
  }

  const Monster2& shown = own ? monster : lastOpponents_[mijingType];
  std::string text =
      fmt::format("Lv.{} {}{}\n\n<color=red>Lv.{} {}{}</color>", shown.level, shown.nick,
                  AttributeLines("怪物", shown.attack, shown.defence, shown.maxHp), player.lv, player.nick,
                  AttributeLines("角色", player.attackAtt, player.defenceAtt, player.maxHpAtt));
  if (Contains(shown.nick, "[仙]")) text += "\n\n仙级怪物对天罚有一定免伤效果";
  fighting_.Find("ViewMonsterAtt/Text").SetText(text);
  fighting_.Find("ViewMonsterAtt").Show();
}

}  // namespace stillpeak
