/*
 * Shows the week's record and the monster lists, and wires the panel's buttons. OpenPanel
 * recomputes the score of `pb`, loads the first list and fills in titles and bars. LoadList picks
 * the list and the level last beaten, from which DrawRows decides which rows show. GetPart derives
 * `mpart` from pb.score, so GetALLScore has to run before it.
 */
#include "events/pomie_panel.hpp"

#include "core/number_text.hpp"
#include "events/event_panel.hpp"
#include "net/login_role.hpp"
#include "shell/admit.hpp"

namespace stillpeak {
namespace {

const ScriptType<DaPoMie> kDaPoMie("DaPoMie");

// The rows are Monster_0 to Monster_119; a longer list would have its tail left undrawn.
constexpr int kSlots = 120;
constexpr int kSecondPartLevel = 500;
constexpr char kContent[] = "MonsterList/Viewport/Content";

struct ListTab {
  PoMieList list;
  const char* button;
  int kills;            // that open it
  const char* refusal;  // takes the player's kills
};

// The least int opens the first list at any kill count, so its empty refusal is never shown.
constexpr ListTab kTabs[] = {
    {PoMieList::PartA, "Next/PartA", std::numeric_limits<int>::min(), ""},
    {PoMieList::PartB, "Next/PartB", 100, "第一阶段击败{}/100个怪物以上才可进入第二阶段"},
    {PoMieList::PartC, "Next/PartC", 200, "第二阶段需要击败{}/200个怪物以上才可进入第三阶段"}};

Node Slot(Node panel, int index) {
  return panel.Find(fmt::format("{}/Monster_{}", kContent, index));
}

void DrawRow(Node row, int index, const Monster2& monster) {
  row.Find("TitleC_01")
      .SetText(fmt::format("破灭-{}{}  战功+{}</color>", index + 1, monster.nick, monster.lingshi));
  row.Find("Level").SetText(
      fmt::format("Lv.{}  经验+{}", monster.level, ConvertNum2(static_cast<float>(monster.exp))));
}

}  // namespace

DaPoMie& DaPoMie::Get() {
  return *InRealmMenu("PoMiePanel").Get<DaPoMie>();
}

void DaPoMie::OpenPanel(PoMieBOSS pmb) {
  pb = std::move(pmb);
  OpenPanel();
}

void DaPoMie::OpenPanel() {
  if (Player().lv >= kSecondPartLevel) secondPart = true;
  if (pb.erro) {
    node().Hide();
    ShowTip("破灭活动正在维护中");
    return;
  }

  const PoMiePlayer& own = Player().pp;
  Find("TitleA").SetText(fmt::format("第{}次破灭之劫第{}天", pb.lv, DayOfPoMieWeek(Now().DayOfWeek())));
  Find("TitleB").SetText(fmt::format("剩余可领取奖励次数：{}", SaturatingSub(kWeeklyKills, own.round)));
  GetALLScore();
  LoadList(PoMieList::PartA);

  const PoMiePhase phase = PhaseOf(pb);
  Find("TitleC").SetText(phase.title);
  Find("PersonGroup/Progress").SetFill(ShareOf(own.round, kWeeklyKills));
  Find("PersonGroup/Progress/Text").SetText(std::to_string(own.score));
  Find("ALLPersonGroup/Progress").SetFill(ShareOf(pb.score, phase.target));
  Find("ALLPersonGroup/Progress/Text").SetText(fmt::format("{}/{}", pb.score, phase.target));
  Find("Box").SetSelected(own.round >= kWeeklyKills);
  if (std::exchange(fir, false)) BindButtons();
}

std::int64_t DaPoMie::GetBOSSHP() const {
  return PoMieBossHpLeft(pb, Notice(), Rng());
}

const PoMiePlayer* DaPoMie::GetPlayerInfo() const {
  return FindEntry(pb.player, LoginRole::instance->pdd.roleId);
}

void DaPoMie::BindButtons() {
  for (const ListTab& tab : kTabs) {
    Find(kContent).Find(tab.button).OnClick([this, &tab] {
      const int kills = Player().pp.round;
      // At 99 kills the second tab shows its refusal with 99 filled in; at 100 it opens.
      if (kills >= tab.kills) return LoadList(tab.list);
      GetPart();
      // The format text comes from the table at run time, so fmt cannot check it when compiling.
      ShowTip(fmt::format(fmt::runtime(tab.refusal), kills));
    });
  }
  Find(kContent).Find("Next/PartD").OnClick([this] {
    if (!Refused(BossRefusal(pb, Player(), Now()))) Find("MonsterList/WorldBOSS").Show();
  });
  // Bound by index, not by monster, so the handlers stay valid when another list is loaded.
  for (int i = 0; i < kSlots; ++i) {
    Slot(node(), i).Find("Attack").OnClick([this, i] { PressAttack(i); });
    Slot(node(), i).Find("AttackDouble").OnClick([this, i] { PressSweep(i); });
  }
  BindBoxes();
}

void DaPoMie::GetALLScore() {
  pb.score = AreaMerit(pb, Notice(), Rng());
}

void DaPoMie::GetPart() {
  mpart = ListOfMerit(pb.score);
  if (mpart != PoMieList::PartD) Find("MonsterList/WorldBOSS").Hide();
}

void DaPoMie::LoadList(PoMieList mp) {
  GetPart();
  // GetPart was called to hide the boss; the list it picked is replaced here.
  mpart = mp;
  monsterlist = LoadPoMieList(mp, Tables());
  // The strongest three rows always stay in view.
  int& lastBeaten = *LastBeatenLevel(Player().loger, mp);
  // `lastBeaten` refers into the player's log, so this lowers the stored level itself: with the
  // last three rows at 480, 490 and 500, a 500 becomes 480.
  if (monsterlist.size() >= 3) lastBeaten = std::min(lastBeaten, monsterlist.end()[-3].level);

  DrawRows(mp, lastBeaten);
  for (const ListTab& tab : kTabs) Find(kContent).Find(tab.button).SetSelected(tab.list == mp);
  Find(kContent).Find("Loading").Hide();
  Slot(node(), 0).ScrollToTop();
}

// While sweeps are left, the one to suggest is that of the monster last beaten, or else of the next above it.
void DaPoMie::DrawRows(PoMieList list, int lastBeaten) {
  const auto suggested =
      std::ranges::find_if(monsterlist, [&](const Monster2& m) { return m.level >= lastBeaten; });
  const bool sweepsLeft = Player().pp.round < kWeeklyKills;
  for (int i = 0; i < kSlots; ++i) {
    const Node row = Slot(node(), i);
    const bool listed = i < std::ssize(monsterlist);
    // With 100 last beaten and 20 levels shown below, rows above level 80 are shown. The
    // saturating subtraction keeps a very low level from wrapping round.
    row.SetActive(listed && SaturatingSub(lastBeaten, LevelsShownBelow(list)) < monsterlist[i].level);
    if (listed) DrawRow(row, i, monsterlist[i]);
    // If no monster is strong enough, `suggested` is the end, and its index matches no listed row.
    row.Find("AttackDouble").SetSelected(sweepsLeft && i == suggested - monsterlist.begin());
  }
}

}  // namespace stillpeak
