// The daily sign-in of the settings panel.
#include "activities/rules/sign_in.hpp"

#include "activities/daily_tasks_panel.hpp"
#include "core/number_text.hpp"
#include "core/player.hpp"
#include "core/random.hpp"
#include "net/login_role.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/settings_panel.hpp"

namespace stillpeak {
namespace {

constexpr int kUnwarnedFromLevel = 80;

void Announce(std::string_view text) {
  ShowToast(fmt::format("<color=purple>{}</color>", text));
}

// Puts one of the greetings over the tip that was opened last.
void Greet(std::span<const char* const> greetings) {
  // Outside the festival there is nothing to draw an index from.
  if (greetings.empty()) return;
  const char* greeting = greetings[Rng().Int(0, static_cast<int>(greetings.size()))];
  const Node title = HelloBmob2::instance->go.TryFind("Title");
  title.SetStyle("greeting");
  title.SetText(greeting);
  ShowToast(fmt::format("<color=red>{}</color>", greeting));
}

}  // namespace

void Setting2::OnShow() {
  WriteSignLabel();
}

void Setting2::WriteSignLabel() const {
  // The text and the highlight both come from the sign-in list, so this must run again after a
  // sign-in.
  const bool done = HasSignedIn(Player(), Now());
  Find("Sign/Text").SetText(done ? "已签到" : "可签到");
  Find("Sign").SetSelected(done);
}

// From level 80 the sign-in goes ahead at once; below it, only when the player confirms the
// warning. The callback holds `tip` by value because it runs after this method has returned.
void Setting2::Sign(bool tip) {
  if (Player().lv >= kUnwarnedFromLevel) return NewMethod(Player(), tip);
  Confirm(
      "签到会重置所有的日常（副本、BOSS、秘境的扫荡），所以尽量把日常打到最高并且扫荡完再签到\n确定签到请点击确定，此提示只在80级以下会有",
      [this, tip] { NewMethod(Player(), tip); });
}

// Signs in for today, or only says that it is already done. `tip` selects a tip or a toast for
// that answer, and whether the closing line speaks of an automatic sign-in.
void Setting2::NewMethod(PlayerCopy& player, bool tip) {
  // Must come before RecordSignIn, which would add a second entry and take another day from the
  // cards.
  if (HasSignedIn(player, Now())) {
    if (!tip) return Announce("你已经签到过了");
    ShowTip("你已经签到过了");
    return;
  }
  Announce("-----开始签到-----");
  LoginRole::instance->UpdateRank("0", /*query=*/false, /*tip=*/false);

  const SignInPay pay = RecordSignIn(player, Now());
  player.Reset(pay.downloadLock, pay.coins);
  At("Other/RiChangPanel").Get<RiChangRenWu>()->Refresh();

  ShowTip(fmt::format("签到成功，获得K币*{}{}", ConvertNum2(static_cast<float>(pay.coins)), pay.detail));
  // Has to follow ShowTip, because the greeting is written over the tip opened last.
  NewYearShowText();
  WriteSignLabel();
  RefreshTopBar();
  // Comes after the record and the reset, so that what is saved includes both.
  SaveAndUpload();
  Announce(tip ? "-----签到结束-----" : "-----自动签到完毕-----");
}

void Setting2::NewYearShowText() {
  Greet(NewYearGreetings(Now()));
}

void Setting2::GuoQingShowText() {
  Greet(NationalDayGreetings(Now()));
}

}  // namespace stillpeak
