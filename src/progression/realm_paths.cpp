// The special stretches of the realm ladder: the enlightenment paths, the level rushes, the god aspects.
#include "core/item_ids.hpp"
#include "core/levels.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"
#include "inventory/items.hpp"
#include "progression/gauge.hpp"
#include "progression/realm_panel.hpp"
#include "progression/rules/realm.hpp"
#include "shell/admit.hpp"
#include "shell/gif_animation.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

constexpr float kRushDelay = 3;     // seconds before the first row
constexpr float kRushStep = 0.02f;  // and between rows
constexpr engine::Color kUnlit{86, 86, 86, 255};

// While it lives nothing is saved, so a rush is stored whole or not at all, and a tip bars the screen.
class RushGuard {
 public:
  // Rushing reads the flag switched off here, so other realm steps are refused while the guard
  // lives.
  explicit RushGuard(const std::string& announcement) : tip_(ShowFirmTip(announcement)) {
    tip_.Find("Sure").SetEnabled(false);
    HelloBmob2::instance->savecloudgame = false;
  }

  // Runs at the end of the guarded block, and also when a suspended rush is destroyed along with
  // its coroutine.
  ~RushGuard() {
    if (!Root()) return;  // the scene is being taken down
    HelloBmob2::instance->savecloudgame = true;
    tip_.Hide();
  }

 private:
  Node tip_;
  Batch unsaved_{{.saving = true}};
};

// Grants the experience of rows first to last, both included: 200 to 300 makes 101 rows, about two
// seconds at kRushStep. rowsPaid names the counter in jatt that goes up by one per row. Player()
// is fetched anew after each wait instead of being held across it.
Task PayExpRows(int first, int last, int JJAtt::*rowsPaid) {
  for (int row = first; row <= last; ++row) {
    AddTo(Player().jatt.*rowsPaid, 1);
    Player().AddExp(ExpNeededAt(row, Tables()));
    co_await Seconds(kRushStep);
  }
}

}  // namespace

void RoleJingJie::BindPaths() {
  Find("WuShen/Return_01").OnClick([this] {
    Confirm("是否选择<color=red>先悟神再升级</color>\n选择之后无法变更，请谨慎选择",
            [this] { ChooseEnlightenment(); });
  });
  Find("WuShen/Return_02").OnClick([this] {
    Confirm(
        "是否选择<color=red>先升级再悟神</color>\n选择之后无法变更，请谨慎选择，当然也可以一直选择不悟神，经验加成越高获得的经验越多，详情请返回此弹窗查看描述页面\n",
        [this] { WuShenLVUP(); });
  });
  Find("WuShenShow/Return").OnClick([this] {
    Find("WuShenShow").Hide();
    Refresh();
  });
  Find("ShunTianButton").OnClick([this] { OfferShunTian(); });
  Find("TitleList/ShenXiang").OnClick([this] { ShowAspect(); });
  Find("ChengShenShow/NiTian").OnClick([this] { TurnNiTian(); });
}

bool RoleJingJie::Rushing() {
  return !HelloBmob2::instance->savecloudgame;
}

void RoleJingJie::ChooseEnlightenment() {
  // The path dialogs can be answered late, so both handlers check again that the player still
  // stands at the crossroads and that no rush is under way.
  if (Player().jatt.jjLv != realm::kCrossroads || Rushing()) return;
  Player().AddJJLV(realm::kFirstInnerPower);
  SaveLocally();
  Refresh();
  Find("TuPo").Show();
}

// A rush runs on the root, so that it reaches its end whatever is shown meanwhile.
void RoleJingJie::WuShenLVUP() {
  if (Player().jatt.jjLv != realm::kCrossroads || Rushing()) return;
  Find("WuShen").Hide();
  Root().Start(RushPastInnerPower());
}

Task RoleJingJie::RushPastInnerPower() {
  {
    // The guard needs a name, or it would end with this statement. It lives until the closing
    // brace, so that SaveLocally further down runs when saving is allowed again.
    const RushGuard guard("你选择了快速成就内气境路线，请不要退出游戏，3秒后主神将会助你直升本相境界");
    co_await Seconds(kRushDelay);
    Player().AddJJLV(realm::kInnerBreath);
    co_await PayExpRows(200, 300, &JJAtt::jjexp);
  }
  AddPoint(realm::kStepPoints);
  Player().wsbuff = true;
  ShowTip(
      "恭喜你升到内气境！\n内气境分为三个层次，本相、心相、武相。若要成神还需要挑战并击败自己的心魔从而成就更高的境界——神相。");
  SaveLocally();
  Find("TuPo").Show();
  Refresh();
}

// Pays first, so a refusal leaves the realm untouched. The pill tells which stretch this is: for a
// row with id 30 the early path enters 30, while the late one goes on to 31. On the early path
// TuPo redraws after the call; the late path does it here.
void RoleJingJie::TuPoNeiLi(const JingJie& next, const std::string& nid) {
  const bool late = nid == item_id::kHighRealmStepItem;
  if (!PayItem(nid, next.reduceCount)) {
    ShowTip(fmt::format("数量不足，需要{}*{}可在KB商店购买", ItemName(nid), next.reduceCount));
    // The ways out of the late view come back, so that the player can go and buy the pills.
    if (late) {
      for (const char* part : {"Return", "WuShenShow", "TitleList/WuShenJingJie"}) Find(part).Show();
    }
    return;
  }
  Player().AddJJLV(late ? next.id + 1 : next.id);
  AddPoint(realm::kStepPoints);
  SaveLocally();

  // Tested after AddJJLV, so the step that completes the enlightenment closes the view through
  // OnShow, while earlier ones draw the next late step.
  if (late && IsEnlightened(Player().jatt)) {
    OnShow();
  } else if (late) {
    NewMethod2();
  }
  ShowTip(fmt::format("突破成功，属性点增加200\n{}{}", PaidStepBonus(next.id),
                      late ? "\n需要达到10神内力境才会获得百分比属性加成" : ""));
}

// Shows the view with the text of `row`, and with none of the parts that only some of its uses have.
void RoleJingJie::ShowPillars(const JingJie& row, int litUpTo) const {
  // The optional parts are hidden first, so callers must switch theirs on after this call.
  const Node view = Find("WuShenShow");
  for (const char* part : {"WuShenTextShow", "Level", "Pills", "Return", "TuPoNeiLi", "TuPoNeiLi_01"}) {
    view.Find(part).Hide();
  }
  view.Show();
  view.Find("JingJieTitle").SetText(row.title);
  view.Find("WuShenTextCur").SetText(row.title + "：" + row.introduce);
  view.Find("WuShenTextCur").Show();
  for (int id = realm::kFirstInnerPower; id <= realm::kLastInnerPower; ++id) {
    // Pillars are numbered from 0. With litUpTo at kFirstInnerPower + 2, pillars 0 to 2 are white
    // and animated, the others grey and still.
    const Node pillar = view.Find(fmt::format("WuShenZhu{}", id - realm::kFirstInnerPower));
    pillar.SetTint(id <= litUpTo ? engine::kWhite : kUnlit);
    pillar.Get<GifAnimation>()->play = id <= litUpTo;
  }
}

// Here the view's button leads back to TuPo, which checks the level and takes the payment. Without
// a next realm no price is drawn, and the pills appear only when the step out is of the InnerPower
// kind.
void RoleJingJie::NewMethod1(const PlayerCopy& player, const JingJie& jj) {
  ShowPillars(jj, jj.id);
  Find("Return").Hide();
  const Node step = Find("WuShenShow/TuPoNeiLi");
  step.Show();
  step.SetText("突破");
  step.SetOnClick([this] { TuPo(); });

  const JingJie* next = NewMethod(player).next;
  if (!next) return;
  const Node level = Find("WuShenShow/Level");
  level.Show();
  DrawPrice(level, "突破需要等级", player.lv, next->minLevel);
  if (StepOutOf(jj.id) == RealmStep::InnerPower) {
    ShowItemPrice(Find("WuShenShow/Pills"), "突破消耗", {item_id::kRealmStepItem, next->reduceCount});
  }
}

// Does nothing when there is no late step to take. Late rows have ids shifted by kMarkBase: the
// row kMarkBase + kFirstInnerPower lights the first pillar alone. The page's Return and the title
// entry are hidden meanwhile; the view's own Return brings them back through Refresh.
void RoleJingJie::NewMethod2() {
  const std::optional<JingJie> row = LateEnlightenmentStep(Player().jatt, Tables());
  if (!row) return;
  ShowPillars(*row, row->id - realm::kMarkBase);
  ShowItemPrice(Find("WuShenShow/Pills"), "突破消耗", {item_id::kHighRealmStepItem, row->reduceCount});
  Find("Return").Hide();
  Find("TitleList/WuShenJingJie").Hide();
  Find("WuShenShow/Return").Show();
  const Node step = Find("WuShenShow/TuPoNeiLi_01");
  step.Show();
  step.SetOnClick([this, row] { TuPoNeiLi(*row, item_id::kHighRealmStepItem); });
}

void RoleJingJie::ShowEnlightened() {
  // This row has a title and no introduction, so the usual text is hidden and WuShenTextShow takes
  // its place. The button is shared with NewMethod1, so its caption and handler are set anew.
  ShowPillars({.title = "神我合一"}, realm::kLastInnerPower);
  Find("WuShenShow/WuShenTextCur").Hide();
  Find("WuShenShow/WuShenTextShow").Show();
  const Node back = Find("WuShenShow/TuPoNeiLi");
  back.Show();
  back.SetText("返回");
  back.SetOnClick([this] { Find("WuShenShow").Hide(); });
}

void RoleJingJie::OfferShunTian() {
  Confirm(
      "确定要成为<color=red>顺天神相</color>吗？\n成为顺天神相后大道会助你光速升级到450级并且立即获得顺天神相的加成",
      [this] {
        JJAtt& state = Player().jatt;
        // Either aspect in jjList means the choice was made before, so it is not granted twice.
        if (Contains(state.jjList, kShunTianAspect) || Contains(state.jjList, kNiTianAspect)) {
          ShowTip("你已窥得天机，无需再找我");
          return;
        }
        Player().AddJJLV(realm::kGodAspect);
        Player().AddJJLV(kShunTianAspect);
        state.shenxiang = kShunTianAspect;
        Find("ShunTianButton").Hide();
        Find("TuPo").Show();
        // Nothing has been saved yet: the rush stores the aspect together with the experience it
        // grants.
        ShunTianLVUP();
      });
}

void RoleJingJie::ShunTianLVUP() {
  Root().Start(RushAsChosenOne());
}

// The inner block again ends the guard before SaveLocally. Rows 400 to 450 make 51 payments,
// counted in jjexp2, in about one second after the delay.
Task RoleJingJie::RushAsChosenOne() {
  {
    const RushGuard guard(
        "你选择了<color=red>顺天神相</color>境界，成为“神选之子”，3秒后大道将为你开路，光速升50级");
    co_await Seconds(kRushDelay);
    co_await PayExpRows(400, 450, &JJAtt::jjexp2);
  }
  SaveLocally();
  ShowTip("恭喜你升到神相5阶");
  Refresh();
}

void RoleJingJie::ShowAspect() const {
  const Node view = Find("ChengShenShow");
  const bool obedient = Player().jatt.shenxiang == kShunTianAspect;
  view.Show();
  // Copied from the text RefreshTitles wrote, so after a change of aspect Refresh must run before
  // this method, as in TurnNiTian.
  view.Find("JingJieTitle_01").SetText(Find("TitleList/ShenXiang").Text());
  for (const char* part : {"ShunTianView", "Pill", "NiTian"}) view.Find(part).SetActive(obedient);
  view.Find("NiTianView").SetActive(!obedient);
  DrawGauge(view.Find("Pill/Gauge"), Held(item_id::kGodAspectToken), 1);
}

void RoleJingJie::TurnNiTian() {
  // The conditions are checked before the token is taken, and the aspect changes only once it is
  // paid.
  if (Refused(NiTianRefusal(Player().lv, Held(item_id::kGodAspectToken)))) return;
  if (!PayItem(item_id::kGodAspectToken, 1)) return;
  ShowTip(
      "恭喜你成为逆天神相，如今大道不仁，以万物为刍狗，圣人不仁，以百姓为刍狗。逆者无惧大道，才能真正拯救世界。");
  Player().jatt.shenxiang = kNiTianAspect;
  SaveAndUpload();
  Refresh();
  ShowAspect();
}

}  // namespace stillpeak
