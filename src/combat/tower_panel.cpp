/*
 * Runs the tower as a chain: StartFight settles the fight for the next floor at once, a win hands
 * the panel a Win task, and that task pays the rewards, waits briefly and calls StartFight again.
 * The chain stops at a loss, at the top floor, or when mijingType no longer names the tower.
 * lingshouLV is the shared state: it counts cleared floors, picks the next one and sets what the
 * daily sweep pays.
 */
#include "combat/challenge.hpp"
#include "combat/payouts.hpp"
#include "combat/rules/tower.hpp"
#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "core/number_text.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"
#include "inventory/items.hpp"

namespace stillpeak {
namespace {

constexpr int kSweepFromFloor = 10;

// The spirit-beast tower: one press climbs floor after floor until one is lost.
class LingShouTa : public Script {
 public:
  void OnCreate() override {
    Find("Clear").OnClick([] { Sweep(); });
    Find("Battle").OnClick([this] {
      StartBattle2::instance->curMapSTR = "LingShouTa";
      StartBattle2::instance->mijingType = MiJingType::Tower;
      StartFight();
    });
  }

  void OnShow() override {
    // Before the first clear there is no floor whose rewards could be named, so the title stays as
    // it is.
    if (Player().lingshouLV > 0) Find("Title").SetText(Title(GetMonsterATT()));
    Find("Battle").SetText(Next() ? "挑战" : "已满级");
  }

 private:
  static std::optional<TowerFloor> Next() { return NextFloor(Tables().towerMonsters, Player().lingshouLV); }
  // The last cleared floor, whose rewards the title names and the sweep pays.
  static TowerFloor GetMonsterATT() { return LastClearedFloor(Tables().towerMonsters, Player().lingshouLV); }

  static std::string Title(const TowerFloor& floor) {
    const auto reward = [](std::int64_t exp, int essence) {
      return fmt::format("经验*{}、<color=blue>淬体精华</color>*{}", ConvertNum2(static_cast<float>(exp)),
                         essence);
    };
    const int cleared = Player().lingshouLV;
    const std::string sweep =
        cleared < kSweepFromFloor ? "10级可扫荡灵兽塔" : "扫荡获得" + reward(floor.clearExp, floor.clearSoul);
    return fmt::format("<size=32>Lv.{} 灵兽塔【魂兽】</size>\n本层获得{}\n{}", cleared,
                       reward(floor.monster.exp, floor.monster.lingshi), sweep);
  }

  void StartFight() {
    const std::optional<TowerFloor> floor = Next();
    if (!floor) {
      // A climb that ends at the top has no lost fight to conclude it, so its gains are saved
      // here.
      SaveLocally();
      ShowTip("灵兽塔已满级");
      return;
    }

    FightLog log = FightChallenge({.monster = floor->monster, .kind = MiJingType::Tower}, kTowerFight);
    if (log.won) {
      StartBattle2::instance->PlayFight(Win(floor->monster));
    } else {
      ConcludeLostChallenge(std::move(log), floor->monster);
    }
  }

  // Takes the monster by value, since a coroutine keeps its parameters across the wait but would
  // not keep the object behind a reference.
  Task Win(Monster2 monster) {
    StartBattle2& battle = *StartBattle2::instance;
    PlayerCopy& player = Player();
    // Raised first, so that the toast names the floor just beaten and Next looks up the one above
    // it.
    ++player.lingshouLV;
    AddTo(player.killdog, 1);
    GiveItem(item_id::kBodyEssence, monster.lingshi);
    battle.AddFightChat(PayChallengeExp(monster));
    battle.UpdateExp();
    ShowToast(fmt::format("挑战{}层灵兽塔成功", player.lingshouLV));
    battle.AddFightChat("正在打扫战场");

    co_await Seconds(0.1f);
    // The player may have opened another kind of fight during the wait, and the climb must not
    // take the panel back.
    if (battle.mijingType != MiJingType::Tower) co_return;
    if (Next()) battle.AddFightChat("开始挑战下一层灵兽塔");
    StartFight();
  }

  static void Sweep() {
    PlayerCopy& player = Player();
    if (player.clearLST) {
      ShowTip("每天只能扫荡一次灵兽塔！");
      return;
    }
    if (player.lingshouLV < kSweepFromFloor) {
      ShowTip("灵兽塔10层以上可扫荡");
      return;
    }

    const TowerFloor floor = GetMonsterATT();
    // Set before anything is paid, so a second press finds it set. At level 12 the sweep counts 12
    // kills, but pays the clear rewards of floor 12 alone.
    player.clearLST = true;
    AddTo(player.killdog, player.lingshouLV);
    GiveItem(item_id::kBodyEssence, floor.clearSoul);
    const float expAdded = player.AddExp(floor.clearExp);
    ShowTip(fmt::format("你击败了{}只灵兽，获得淬体精华*{}，经验*{}其中经验加成{}%", player.lingshouLV,
                        floor.clearSoul, ConvertNum2(expAdded), FormatGeneral(player.moreExp * 100)));
    FinishDailyTask(player.loger.richang2.lingShouTa, "灵兽塔扫荡");
    RefreshTopBar();
    SaveLocally();
  }
};

const ScriptType<LingShouTa> kLingShouTa("LingShouTa");

}  // namespace
}  // namespace stillpeak
