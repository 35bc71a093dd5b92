/*
 * Draws the player's realm and carries out the breakthrough to the next one. TuPo looks up both
 * rows and checks the level, then StepOutOf decides the way: a direct breakthrough, a paid step, a
 * duel or an aspect to choose. The place on the ladder is jatt.jjLv, looked up in jinglist, which
 * is empty until Init has run. Refresh redraws from the player's state; it can hide the TuPo
 * button but does not show it, so bringing it back is up to the callers.
 */
#include "progression/realm_panel.hpp"

#include <algorithm>

#include "combat/other_battle.hpp"
#include "core/attributes.hpp"
#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "core/text.hpp"
#include "net/login_role.hpp"
#include "progression/gauge.hpp"
#include "progression/rules/realm.hpp"
#include "shell/admit.hpp"

namespace stillpeak {
namespace {

const ScriptType<RoleJingJie> kRoleJingJie("RoleJingJie");

constexpr char kDuelCard[] = "Fight/MiJingPanel/XinMoBattle";

constexpr std::pair<const char*, float JingJie::*> kBonuses[] = {
    {"攻击加成", &JingJie::attackP}, {"防御加成", &JingJie::defenceP}, {"生命加成", &JingJie::hpP},
    {"伤害减免", &JingJie::reduceP}, {"技能伤害", &JingJie::skillP},   {"最终伤害", &JingJie::finalP}};

std::string BonusLine(const char* label, float fraction) {
  return fmt::format("{} {}%", label, FormatFixed(fraction * 100, 0));
}

// The points belong to the realm being left, not the one entered, and are announced only for an
// ordinary step, the kind that goes through BreakThrough.
std::string TermsOf(const JingJie& current, const JingJie& next) {
  const std::string level = fmt::format("突破需要等级：{}", next.minLevel);
  if (StepOutOf(current.id) != RealmStep::Ordinary || current.signPoint <= 0) return level;
  return fmt::format("{}　<color=green>可得{}属性点</color>", level, current.signPoint);
}

void OpenDuel() {
  // The save depends on what SummonHeartDemon returns; the duel card opens either way.
  if (SummonHeartDemon(Player(), LoginRole::instance->lo)) SaveLocally();
  const Node card = At(kDuelCard);
  card.Find("Battle").SetOnClick([] { OtherBattle::instance->SetMonster({}, OtherBattle::kHeartDemon); });
  card.Show();
  ShowTip("点击历练》秘境》成神之路，战胜心魔后再次点击突破");
}

}  // namespace

void RoleJingJie::Init() {
  jinglist = Tables().realms;
}

void RoleJingJie::OnCreate() {
  Find("TuPo").OnClick([this] { TuPo(); });
  BindPaths();
}

// Whatever was left open or half offered, the page starts from the breakthrough button.
void RoleJingJie::OnShow() {
  for (const char* view : {"WuShenShow", "ChengShenShow", "ShunTianButton"}) Find(view).Hide();
  Find("TuPo").Show();
  Refresh();
}

const JingJie* RoleJingJie::GetCurJJ() const {
  return NewMethod(Player()).jj;
}

// Rows are matched by id, not by position, and a gap ends the climb: at jjLv 7 with no row 8, next
// is null and the page shows the top. The pointers lead into the table behind jinglist, so they
// are not owned here.
RoleJingJie::Rungs RoleJingJie::NewMethod(const PlayerCopy& player) const {
  const auto rowAbove = [&](std::int64_t steps) {
    const auto row = std::ranges::find(jinglist, player.jatt.jjLv + steps, &JingJie::id);
    return row != jinglist.end() ? &*row : nullptr;
  };
  return {rowAbove(0), rowAbove(1)};
}

void RoleJingJie::AddPoint(int point) {
  GrantRealmPoints(Player(), point);
}

void RoleJingJie::TuPo() {
  const auto [current, next] = NewMethod(Player());
  // During a rush a press must not move the realm as well. A null row means an unknown realm or
  // the top of the ladder.
  if (!current || !next || Rushing()) return;
  if (!Admit(Player().lv >= next->minLevel, fmt::format("玩家等级需要达到{}才可以突破", next->minLevel)))
    return;

  switch (StepOutOf(current->id)) {
    // This choice is made with the WuShen buttons bound in BindPaths.
    case RealmStep::PathChoice: break;
    case RealmStep::InnerPower: TuPoNeiLi(*next, item_id::kRealmStepItem); break;
    case RealmStep::HeartDemon: OfferDuel(); break;
    case RealmStep::GodAspect:
      Find("TuPo").Hide();
      Find("ShunTianButton").Show();
      break;
    case RealmStep::Ordinary:
      ShowTip(BreakThrough(Player(), *current, *next));
      // Closes the inner-power view when the step leaves it; if the new realm still belongs there,
      // Refresh opens it again.
      Find("WuShenShow").Hide();
      SaveLocally();
      break;
  }
  Refresh();
}

void RoleJingJie::Refresh() {
  const JingJie shown = EffectiveRealm(Player(), Tables());
  const bool atCrossroads = shown.id == realm::kCrossroads;
  Find("JingJieTitle").SetText(shown.title);
  Find("Intorduce").SetText(shown.introduce);
  // Has to come before NewMethod1, which hides it again for the inner-power view.
  Find("Return").Show();
  Find("WuShen").SetActive(atCrossroads);
  Find("ButtonList").SetActive(!atCrossroads);
  if (atCrossroads) Find("TuPo").Hide();

  WriteBonuses(shown, NewMethod(Player()));
  RefreshTitles();
  if (realm::IsInnerPower(shown.id)) NewMethod1(Player(), shown);
}

// `shown` holds the bonuses as they apply; the next realm's are adjusted by the same amounts.
void RoleJingJie::WriteBonuses(const JingJie& shown, Rungs rungs) const {
  const JingJie* next = rungs.jj ? rungs.next : nullptr;
  std::vector<std::string> now;
  std::vector<std::string> then;
  for (const auto& [label, bonus] : kBonuses) {
    // With 0.20 in the current row, 0.30 in the next and 0.50 shown, the gain is 0.10 and the next
    // column reads 60% in green. Without a next realm the gain is 0 and both columns match.
    const float gain = next ? next->*bonus - rungs.jj->*bonus : 0;
    const std::string line = BonusLine(label, shown.*bonus + gain);
    now.push_back(BonusLine(label, shown.*bonus));
    then.push_back(gain > 0 ? "<color=green>" + line + "</color>" : line);
  }

  const Node terms = Find("ButtonList");
  terms.Find("NowTitle").SetText(shown.title);
  terms.Find("Now").SetText(Join(now, "\n"));
  terms.Find("NextTitle").SetText(next ? next->title : kAtTop);
  terms.Find("Next").SetText(Join(then, "\n"));
  terms.Find("Tip").SetText(next ? TermsOf(*rungs.jj, *next) : kAtTop);
  DrawGauge(terms.Find("Gauge"), Player().lv, next ? std::optional(next->minLevel) : std::nullopt);
  LabelStepButton(Find("TuPo"), "突破", /*atTop=*/!next);
}

void RoleJingJie::RefreshTitles() {
  const JJAtt& state = Player().jatt;
  const bool enlightened = IsEnlightened(state);
  const Node pillars = Find("TitleList/WuShenJingJie");
  pillars.SetActive(enlightened || state.jjLv >= realm::kInnerBreath);
  pillars.SetText(enlightened ? "神我合一" : "神光乍现");
  // The handler keeps the value enlightened had at this redraw, so a change of that state must be
  // followed by another RefreshTitles. TuPoNeiLi gets there through OnShow.
  pillars.SetOnClick([this, enlightened] { enlightened ? ShowEnlightened() : NewMethod2(); });

  const Node aspect = Find("TitleList/ShenXiang");
  aspect.SetActive(state.jjLv >= realm::kGodAspect);
  aspect.SetText(state.shenxiang == kShunTianAspect ? "顺天神相" : "逆天神相");
}

void RoleJingJie::OfferDuel() {
  const Node offer = Confirm(
      "<color=orange>点击确定后心魔会复制你现在的属性并增强数倍。请准备好再进行挑战。</color>\n挑战成功后你将成为半步神相强者，神相境界的武者，每次出手都有大威能，无视目标的防御附加300%真实攻击伤害",
      [this] {
        // Checked again because the realm may have changed while the dialog was open. After that,
        // cpp.pass decides between collecting the reward and opening the duel.
        if (Player().jatt.jjLv != realm::kHeartDemon) return;
        Player().cpp.pass ? PassHeartDemon() : OpenDuel();
      });
  offer.Find("Title").SetText("<color=red>挑战心魔</color>");
  Find("TuPo").Hide();
}

void RoleJingJie::PassHeartDemon() {
  Player().AddJJLV(realm::kHalfGod);
  Player().ss.shenLongBaiWei = 1;
  ShowTip(
      "恭喜你战胜了心魔\n世间又多了一名神相境的强者\n神相境界的武者，每次出手都有大威能，无视目标的防御附加300%真实攻击伤害。");
  SaveLocally();
  At(kDuelCard).Hide();
  Find("TuPo").Show();
  Refresh();
}

}  // namespace stillpeak
