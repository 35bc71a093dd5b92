// The character's figures: the top bar, the role sheet and the head card.
#include "core/attributes.hpp"
#include "core/load_config.hpp"
#include "core/number_text.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"
#include "net/login_role.hpp"
#include "net/player_info.hpp"
#include "progression/realm_panel.hpp"
#include "shell/device.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

// Shown figures lie a little above the real ones: the coins by ten, most others by LoginRole::lm.
constexpr int kCoinOffset = 10;

// LoginRole::instance must be set before any figure is shown, because both overloads read the
// offset from it.
float Raised(float value) {
  return value + LoginRole::instance->lm;
}

// The sum is made in whole numbers and saturates, so a value near the 64-bit limit stays there and
// does not wrap to a negative one.
float Raised(std::int64_t value) {
  return static_cast<float>(SaturatingAdd(value, LoginRole::instance->lm));
}

// With 90 coins the number passed on for formatting is 100.
std::string Coins(const PlayerCopy& player) {
  return ConvertNum2(static_cast<float>(SaturatingAdd(player.lingshi, kCoinOffset)));
}

// Takes a fraction, not a multiplier: 0.25 reads "25%".
std::string Percent(float fraction) {
  return FormatFixed(fraction * 100, 0) + '%';
}

// A multiplier of 1 reads "1%".
std::string Bonus(float factor) {
  // Subtracting 99 rather than 100 adds one point to the real bonus: a factor of 1.5 gives 150 -
  // 99, so "51%".
  return FormatFixed(factor * 100 - 99, 0) + '%';
}

// The lines that the sheet and the head card share.
std::string PointLines(const PlayerCopy& player) {
  // finalHitAtt is a multiplier, so 1 is taken off before Percent: 1.2 reads "20%", without the
  // extra point that Bonus adds. Each line ends in its own line break, so callers can join these
  // blocks directly.
  return fmt::format("力量：{}\n耐力：{}\n体力：{}\n所有属性：{}\n最终伤害：{}\n",
                     ToInt(Raised(player.attackPoint)), ToInt(Raised(player.defencePoint)),
                     ToInt(Raised(player.hpPoint)), ToInt(Raised(player.allPointAtt)),
                     Percent(player.finalHitAtt - 1));
}

std::string IncomeLines(const PlayerCopy& player) {
  return fmt::format("K币：{}\n经验加成：{}\n", Coins(player), Bonus(player.moreExp));
}

std::string SkillLine(const PlayerCopy& player) {
  return fmt::format("技能伤害：{}\n", Bonus(player.moreSkill));
}

// The texts are built at the click, so a card that stays open does not follow later changes of the
// player.
void ShowHeadCard() {
  const PlayerCopy& player = Player();
  // Without a current realm there are no realm bonuses to print, and the card is left as it is.
  if (!RoleJingJie::instance->GetCurJJ()) return;
  const JingJie realm = EffectiveRealm(player, Tables());

  At("HeadBG/Left")
      .SetText(fmt::format("等级：{}\n攻击：{}\n防御：{}\n生命：{}\n经验：{}/{}\n魔核：{}\n", player.lv,
                           ToInt64(Raised(player.attackAtt)), ToInt64(Raised(player.defenceAtt)),
                           ToInt64(Raised(player.maxHpAtt)), ConvertNum0(Raised(player.exp)),
                           ConvertNum0(Raised(player.maxExp)), ConvertNum2(Raised(player.killdog))) +
               IncomeLines(player) +
               fmt::format("<color=orange>境界攻击加成：{}\n境界技能伤害：{}\n境界最终伤害：{}</color>",
                           Percent(realm.attackP), Percent(realm.skillP), Percent(realm.finalP)));
  // The leading line break leaves the first row empty, so that the right column starts beside the
  // attack line and not beside the level.
  At("HeadBG/Right")
      .SetText('\n' + PointLines(player) + fmt::format("伤害减免：{}\n", Percent(player.reduceHit)) +
               SkillLine(player) +
               fmt::format("<color=orange>境界防御加成：{}\n境界生命加成：{}\n境界伤害减免：{}</color>",
                           Percent(realm.defenceP), Percent(realm.hpP), Percent(realm.reduceP)));
  At("HeadBG").Show();
}

// The first match wins: a text that holds both a check word and an upload word only runs the
// check. A text with neither does nothing.
void RunCommand(std::string_view command) {
  if (Contains(command, "检查") || Contains(command, "check")) {
    PlayerInfo::CheckData(/*ttip=*/true);
  } else if (Contains(command, "上传") || Contains(command, "upload")) {
    ShowTip("正在上传当前存档");
    LoginRole::instance->UpSQLData();
  }
}

}  // namespace

// Must run before UpdateTopUI or UpdateCenterUI, which write through these nodes without looking
// them up again.
void UIManager2::BindFigures() {
  latt = Find("Role/RolePanle/LeftAtt");
  ratt = Find("Role/RolePanle/RightAtt");
  kktn = Find("TopUI/Nick");
  kktc = Find("TopUI/CE");
  kktt = Find("TopUI/Title");
  kktyt = Find("TopUI/Lingshi/TextCenter");
  kktgt = Find("TopUI/Gold/TextCenter");
}

// The top bar goes first because it calls UpdateATT on the player; UpdateCenterUI prints the
// figures as it finds them.
void UIManager2::UpdateALLUI() {
  UpdateTopUI();
  UpdateCenterUI(/*changePoint=*/false);
}

void UIManager2::UpdateTopUI() {
  PlayerCopy& player = Player();
  player.UpdateATT();
  // Both sides become floats before the division, as whole numbers would give 0 until the level is
  // full. Experience of 250 out of 1000 shows as 25.00%.
  const float progress = static_cast<float>(player.exp) / static_cast<float>(player.maxExp) * 100;
  kktn.SetText(
      fmt::format("Lv.{} {}({}%){}", player.lv, player.nick, FormatFixed(progress, 2), player.GetVIP()));
  kktc.SetText("战力：" + ConvertNum2(static_cast<float>(player.CE3)));
  kktt.SetText(player.jobTitle);
  kktyt.SetText(Coins(player));
  kktgt.SetText(ConvertNum2(player.gold2 + kCoinOffset));
}

// `changePoint` also writes the same two texts to the ChangePoint panel. With false, that panel
// keeps what it showed before.
void UIManager2::UpdateCenterUI(bool changePoint) {
  const PlayerCopy& player = Player();
  const std::string left =
      fmt::format("攻击：{}\n防御：{}\n生命：{}\n经验：{}\n", ConvertNum2(Raised(player.attackAtt)),
                  ConvertNum2(Raised(player.defenceAtt)), ConvertNum2(Raised(player.maxHpAtt)),
                  ConvertNum2(Raised(player.exp))) +
      IncomeLines(player);
  const std::string right = PointLines(player) + SkillLine(player);
  latt.SetText(left);
  ratt.SetText(right);
  if (!changePoint) return;
  Find("Role/ChangePoint/LeftAtt").SetText(left);
  Find("Role/ChangePoint/RightAtt").SetText(right);
}

void UIManager2::BindHeadCard() {
  Find("TopUI/Icon").OnClick(ShowHeadCard);
  Find("HeadBG/AddGroup").OnClick([this] { AddQQGroup(); });
  Find("HeadBG/ID").OnClick([] {
    ToolS::Copy(std::to_string(LoginRole::instance->pdd.roleId));
    ShowTip("你的ID已经复制到剪切板，请不要随意告诉他人，有盗号风险");
  });

  // The handlers run after this function has returned, so they hold their own copy of the node and
  // not a reference to the local.
  const Node box = Find("HeadBG/ShowTip");
  Find("HeadBG/CDK").OnClick([box] {
    box.Show();
    // Each opening replaces the field's content with the clipboard, including anything typed
    // earlier.
    box.Find("InputField").SetText(ToolS::Paste());
  });
  box.Find("Sure").OnClick([box] { RunCommand(box.Find("InputField").Text()); });
}

// The stillpeak:: picks the free function; the plain name would call this member again.
std::string UIManager2::ConvertNum2(float num) {
  return stillpeak::ConvertNum2(num);
}

std::string UIManager2::ConvertNum0(float num) {
  return stillpeak::ConvertNum0(num);
}

}  // namespace stillpeak
