/*
 * Pays the income for time away, at login or from the button in the game, and the payout of a
 * quick fight. Plant fetches the server time, measures the open span and hands it to EndClosed,
 * which checks it, closes it, pays through PayOffline and saves. Income figures and drops come
 * from the rules; the helpers here credit them to the player and word the reports. Both payouts
 * create equipment before paying coins, because the coins from salvaged pieces go out in the same
 * payment.
 */
#include <utility>

#include "combat/payouts.hpp"
#include "combat/rules/offline.hpp"
#include "combat/start_battle.hpp"
#include "core/equipment_upgrades.hpp"
#include "core/number_text.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"
#include "engine/platform.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "net/login_role.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/settings_panel.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

constexpr int kIncomeFromLevel = 3;
constexpr int kShortestSpanSeconds = 180;
constexpr float kCollectAgainSeconds = 10;
constexpr int kTimeRequestNumber = 12;

// Seconds since the app started.
constexpr double kStartUpLasts = 200;
constexpr double kUploadsFrom = 300;

void GreetAtLogin(LoginRole& login) {
  PlayerCopy& player = Player();
  if (player.set.sign) {
    ShowToast("<color=purple>-----正在自动签到-----</color>");
    Setting2::instance->Sign(false);
  }
  if (Utf16Length(player.loger.oldtime2) > 10) ShowToast("你上一次在线时间为" + player.loger.oldtime2);
  if (HelloBmob2::IsEditorVersion() && !player.signlist.empty()) {
    ShowToast("你上一次签到时间为" + player.signlist.back());
  }

  AddTo(HelloBmob2::IOS() ? player.loger.ios : player.loger.android, 1);
  if (HelloBmob2::IOS()) login.plat.plat = Plat::IOS;
  // Clears the flag as it reads it, so a later login does not initialise again unless it is set
  // anew.
  if (std::exchange(login.initmodel, false)) HelloBmob2::instance->InitModel();
}

// Says why, where the player should know.
bool MayCollect(std::int64_t span, bool ingame, bool hangvip) {
  // Below level 3 a login stays silent, and only a collection started in the game is answered.
  if (Player().lv < kIncomeFromLevel) {
    if (ingame) ShowTip("3级可领取离线经验");
    return false;
  }
  if (span >= kShortestSpanSeconds) return true;
  ShowTip(hangvip ? "再等待5分钟可进行此项操作\n在此期间如果领取了离线经验将会再等待5分钟"
                  : "离线时间大于3分钟会有离线收益\n以最高的一个关卡地图计算收益");
  return false;
}

const Monster2* RequireHangUpStage() {
  const Monster2* stage = StartBattle2::instance->GetMonster(Player().autoMapBattle);
  if (stage == nullptr) ShowTip("找不到当前的挂机关卡，无法计算收益");
  return stage;
}

// The two zeros are part of the text: 3 stored levels read as 300%.
std::string OverflowText() {
  return fmt::format("经验溢出！最多只能存储{}00%的经验", StoredLevels(Player()));
}

Salvage GiveDrops(DropOrder order) {
  return GenerateDrops(order, {Player(), Tables(), Now(), Rng()}, Knapsack2::instance->equipmentlist);
}

// Gives the number of pieces that this share dropped, which are made with the ordinary ones.
int PayPrivilege(const Monster2& stage, int seconds) {
  PlayerCopy& player = Player();
  const Income income = PrivilegeIncome(player, stage, seconds);
  const std::string pace = PrivilegePaceText(player);
  AddTo(player.killdog, income.kills);
  // The toast reports what AddExp and AddLingshi returned, not the amounts asked for.
  const float expAdded = player.AddExp(income.exp);
  const float coinsAdded = player.AddLingshi(income.lingshi);
  ShowToast(fmt::format("<color=blue>月卡特权：获得在线挂机收益：经验+{} KB：{} 装备：{}件\n{}</color>",
                        ConvertNum2(expAdded), ConvertNum2(coinsAdded), income.drops, pace));
  return income.drops;
}

// Pays K coins, then experience, and gives the opening of the report.
std::string PayAndReport(std::string_view headline, int seconds, const Income& income,
                         const Salvage& salvage) {
  // Salvage coins are paid here with the income, in a sum that saturates instead of overflowing,
  // while the text names the income alone; the callers' closing line names the salvage.
  Player().AddLingshi(SaturatingAdd(income.lingshi, salvage.lingshi));
  const float expAdded = Player().AddExp(income.exp);
  // 9000 seconds read as 2 hours and 30 minutes; leftover seconds are cut off.
  return fmt::format(
      " \n<color=#F500FF>{}！历时{}小时{}分钟，共击杀{}只妖兽获得 {}点经验</color>\n获得 {}K币", headline,
      seconds / 3600, seconds % 3600 / 60, income.kills, ConvertNum2(expAdded),
      ConvertNum2(static_cast<float>(income.lingshi)));
}

void PayOffline(const Monster2& stage, int seconds, const std::string& logtime) {
  PlayerCopy& player = Player();
  const int privilegeDrops = player.loger.hangvip ? PayPrivilege(stage, seconds) : 0;

  const Income income = OfflineIncome(player, stage, seconds);
  AddTo(player.killoff, income.kills);
  if (income.expOverflowed) ShowTip(OverflowText());
  if (ChoosesDropLevel(player) && player.loger.maxDropLv == 10) {
    ShowToast(
        "<color=orange>当前掉落装备的最大等级为\n<color=green>自身等级+10级</color>\n"
        "可在背包》设置》红色图标变更为100级以此获得更多的KB收益。400级后开放装备重铸功能</color>");
  }

  // Materials follow the ordinary offline kills; the privilege's kills add none.
  const Materials materials = OfflineMaterials(player.loger, stage, income.kills);
  GiveItems(materials.items);
  const int drops = privilegeDrops + income.drops;
  // One order covers both shares. It runs before PayAndReport, which needs the salvage coins.
  const Salvage salvage = GiveDrops({.count = drops, .level = OfflineDropLevel(player, stage)});

  const float hours = static_cast<float>(seconds) / 3600;
  // Logged before PayAndReport, so the level is the one held before the ordinary offline
  // experience arrives; 5400 seconds are noted as 1.5 hours.
  player.loger.closeList.push_back(fmt::format("{}+{}+{}", logtime, FormatFixed(hours, 1), player.lv));
  const std::string opening = PayAndReport("离线结束", seconds, income, salvage);
  ShowTip(fmt::format("{} {}月卡挂机和离线挂机共获得{}件装备\n自动分解{}件获得{}K币\n ", opening,
                      materials.text, drops, salvage.pieces,
                      ConvertNum2(static_cast<float>(salvage.lingshi))));
}

void KeepTipsBehindStartCover() {
  const Node cover = At("BigBigBG");
  if (cover.IsShown()) cover.MoveToFront();
}

void FlipPrivilege() {
  bool& on = Player().loger.hangvip;
  on = !on;
  At("Role/ZhuFuPanel/HangVip").SetText(on ? "当前挂机特权：开" : "当前挂机特权：关");
  ShowTip(
      on ? "月卡的挂机权限已经开启，领取离线经验时自动获得收益，三卡每2.2秒（任意2卡2.4秒，任意1卡2.8秒）"
           "获取一次当前关卡等级收益（经验、KB和装备），在线打关卡的怪不获得任何收益，通过领取离线按钮获得，"
           "但掉落、计算方式和离线不同。<color=red>默认是关闭状态，需要在祝福界面手动开启</color>"
         : "月卡的挂机权限已经关闭，在线打关卡可获得正常收益");
}

}  // namespace

Task LoginRole::Plant(bool ingame, bool hangvip) {
  PlayerCopy& player = Player();
  if (limitStrongZero()) player.loger.bug5 = 0;
  if (Device().RunTime() < kStartUpLasts && player.lv >= kHiddenWeaponLevel) UpdateAnQi();

  Node collectButton;
  if (ingame) {
    collectButton = At("Other/DongFuPanel/Closed2");
  } else {
    GreetAtLogin(*this);
  }
  // Locked before the wait, so a second press cannot start another collection while the time
  // request runs.
  collectButton.SetEnabled(false);
  StartBattle2::instance->LoadMonster();

  const std::optional<int> serverTime = co_await FetchTime(kTimeRequestNumber);
  // Without a server time nothing is paid and closedTime stays, so the span can be collected
  // later.
  if (serverTime) {
    const OfflineSpan span = SpanToCollect(player.loger, nowtime);
    EndClosed(span.seconds, *serverTime, ingame, GetNowTimeFormat(span.start), hangvip);
    KeepTipsBehindStartCover();
  }

  if (!ingame) co_return;
  // Also reached when the collection failed, so the button comes back after ten seconds either
  // way.
  co_await Seconds(kCollectAgainSeconds);
  collectButton.SetEnabled(true);
}

// Collects the open span under the present privilege setting and then flips the setting. A refused
// collection, for example after a span of 100 seconds, leaves it as it was.
void LoginRole::IEPLANT() {
  Start(Plant(true, true));
}

void LoginRole::EndClosed(std::int64_t span, int nexttime, bool ingame, const std::string& logtime,
                          bool hangvip) {
  if (!notice) {
    ShowTip("网络异常，无法领取离线经验");
    return;
  }
  // The checks come before any change, so a refusal keeps the span open.
  if (!MayCollect(span, ingame, hangvip)) return;
  const Monster2* stage = RequireHangUpStage();
  if (stage == nullptr) return;

  // First, because a level-up on the way saves: no save may hold a payout whose span is still open.
  Player().loger.closedTime = nexttime;
  PayOffline(*stage, ToInt(span), logtime);
  if (hangvip) FlipPrivilege();
  Knapsack2::instance->SaveGame(Device().RunTime() > kUploadsFrom);
  RefreshTopBar();
}

void LoginRole::TwoHourEndclose(int reduce) {
  const Monster2* stage = RequireHangUpStage();
  if (stage == nullptr) return;

  PlayerCopy& player = Player();
  // The span is fixed and closedTime is untouched, so a quick fight does not use up offline time.
  const Income income = OfflineIncome(player, *stage, kQuickFightSeconds);
  AddTo(player.killoff, income.kills);
  if (income.expOverflowed) ShowToast(OverflowText());
  AddTo(player.loger.qf, 1);
  AddTo(player.loger.qfl, reduce);

  const Salvage salvage = GiveDrops(
      {.count = income.drops, .level = QuickFightDropLevel(player, *stage), .sparesTopQuality = false});
  const std::string opening = PayAndReport("快速战斗完毕", kQuickFightSeconds, income, salvage);
  ShowTip(fmt::format("{0}\n{1}件装备获得{1}件装备\n自动分解{2}件获得{3}K币\n ", opening, income.drops,
                      salvage.pieces, salvage.lingshi));

  AddTo(player.loger.quickFight, 1);
  FinishDailyTask(player.loger.richang2.guanQia, "快速战斗");
  player.AddLingshi(reduce);
  SaveAndUpload();
  RefreshTopBar();
}

void LoginRole::UpdateAnQi() {
  UIManager2::WornSlot(slot::kHiddenWeapon).Show();
}

}  // namespace stillpeak
