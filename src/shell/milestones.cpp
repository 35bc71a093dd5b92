// What reaching a level gives, opens and explains.

#include <algorithm>
#include <utility>

#include "core/date_time.hpp"
#include "core/equipment_upgrades.hpp"
#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "net/login_role.hpp"
#include "protocol/settings.hpp"
#include "shell/device.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

constexpr int kLastStarterPieceLevel = 8;
constexpr int kLogEveryLevelAbove = 480;
constexpr char kOtherTab[] = "DownFunction/Other";

// The parameter is unused; it is there so that the function fits Milestone::effect.
void TakeScreenshot(PlayerCopy&) {
  CaptureScreenshotMgr::CaptureScreenshot();
}

void GiveFirstGems(PlayerCopy& player) {
  for (const char* gem : {item_id::kStrengthGem1, item_id::kEnduranceGem1, item_id::kStaminaGem1}) {
    player.AddLibraryProp(gem, 1);
  }
}

void GiveArtifact(PlayerCopy& player) {
  Equipment2& artifact = player.equipList[slot::kArtifact];
  // Cleared before creation, so nothing of an artifact already in the slot carries over into the
  // new one.
  artifact = {};
  artifact.CreatArtifact(/*init=*/true);
  UIManager2::WornSlot(slot::kArtifact).Show();
}

void OpenHiddenWeaponSlot(PlayerCopy&) {
  LoginRole::instance->UpdateAnQi();
}

void EndEnlightenmentBuff(PlayerCopy& player) {
  // Clears the flag and tests its old value in one step, so a player without the buff gets no
  // notice. EndAspectBuff uses the same flag: once it is cleared at level 300, level 499 stays
  // silent unless something has set it again.
  if (!std::exchange(player.wsbuff, false)) return;
  ShowFirmTip(
      "<color=red><size=32>你已进入内气境，主神加持的悟神BUFF消失\n攻击-12%、防御-12%、生命-12%</size></color>");
}

void EndAspectBuff(PlayerCopy& player) {
  if (!std::exchange(player.wsbuff, false)) return;
  ShowFirmTip(
      "<color=red><size=32>你即将进入真气境，主神加持的逆天神相BUFF消失\n攻击-12%、防御-12%、生命-12%</size></color>");
}

void RewardDiligence(PlayerCopy& player) {
  // Both counts must be reached: 1,000,000 kills with a makeECount of 59,999 gives nothing. The
  // table calls this at level 484 only, so a player who falls short then is not tested again at a
  // later level.
  if (player.Kills() < 1'000'000 || player.loger.makeECount < 60'000) return;
  GiveItem(item_id::kGodAspectToken, 1);
  ShowFirmTip(Tables().godAspectText);
  At(kOtherTab).Show();
}

// This only informs players with that aspect; it changes no attribute itself.
void LiftNiTianSuppression(PlayerCopy& player) {
  if (player.jatt.shenxiang != kNiTianAspect) return;
  ShowTip(
      "恭喜你达到了真气境，大道对逆天神相的压制已经自动解除\n攻击、防御、生命、技能伤害、最终伤害、伤害减免+20%");
}

// One row of the level table. Every field but level is optional: a null pointer means that Reach
// skips that part, and giftCount counts only when there is a gift.
struct Milestone {
  int level;
  void (*effect)(PlayerCopy&) = nullptr;
  const char* gift = nullptr;
  int giftCount = 1;
  const char* reveals = nullptr;  // a node
  const char* tip = nullptr;      // only its "Sure" closes it
};

constexpr char kWhatToExpect[] =
    "<color=red><size=31>放置游戏，主要是打怪升级爆装备，游戏略肝，起步5-7天，慢热养成游戏，一个月也未必能玩好，做好心理准备。让所有人玩好，让大佬们割草，游戏更新可能会慢，但是不会断，敬请期待。现在向着最强武者开始您的修行之旅吧。\n\n</size></color>";

// Keep one row per level: LevelUp takes the first row that matches, so a second one for the same
// level would never be reached. Combine several things for one level in the fields of a single
// row.
constexpr Milestone kMilestones[] = {
    {.level = 3, .effect = TakeScreenshot},
    {.level = 15,
     .effect = GiveFirstGems,
     .reveals = kOtherTab,
     .tip =
         "<color=red><size=32>宝石功能已经开启，可以在已经穿戴的装备上面镶嵌宝石获取其强大的属性\n点击装备》宝石\n</size></color>"},
    {.level = 18,
     .gift = item_id::kPointResetPill,
     .tip =
         "<color=red><size=32>洗髓丹是一种特殊的药物，它会对身体进行深层的调整，将之前分配的属性点还原回原始状态。这种重置属性点的能力对于武者来说非常宝贵，因为它允许他们重新规划自己的修炼路径，更好地适应自身的需求和目标。\n</size></color>"},
    {.level = 20, .gift = item_id::kNewcomerPack, .tip = "获得萌新冲级礼包，在背包可查看"},
    {.level = 21, .reveals = kOtherTab, .tip = kWhatToExpect},
    {.level = 25,
     .tip =
         "<color=red><size=32>老夫看你骨骼清奇，天赋异禀，实乃百年难遇的旷世奇才，假以时日，定能雄霸武林！我这里有一本<color=purple>狂风剑法</color>在洞府》KB商店可以低价买到。</size></color>"},
    {.level = 49, .reveals = kOtherTab, .tip = kWhatToExpect},
    {.level = 60,
     .effect = GiveArtifact,
     .tip =
         "<color=red><size=32>法宝可以通过不断修炼进化成为更加强大的法宝，甚至可以达到封神榜的级别</size></color>"},
    {.level = 80,
     .gift = item_id::kEnhanceStone,
     .giftCount = 8,
     .tip = "<color=red><size=32>现在可以对装备进行强化，使其变得更加强大\n点击装备》强化</size></color>"},
    {.level = kHiddenWeaponLevel, .effect = OpenHiddenWeaponSlot},
    {.level = 200,
     .tip =
         "<color=red><size=32>现在可以升星装备，使用升星石可以提升装备的品质，但是不会继承到其他装备。点击角色》装备》升星</size></color>"},
    {.level = 205,
     .reveals = "DownFunction/Pet",
     .tip =
         "<color=red><size=32>宠物系统已经开放，宠物会随角色一起战斗，并且无视目标防御进行攻击</size></color>"},
    {.level = 300, .effect = EndEnlightenmentBuff},
    {.level = 399,
     .tip =
         "<color=red><size=32>现在可以重铸装备，重铸后装备的等级会比角色等级高一个大等级，点击背包》装备》重铸</size></color>"},
    {.level = 484, .effect = RewardDiligence},
    {.level = 499, .effect = EndAspectBuff},
    {.level = 500, .effect = LiftNiTianSuppression},
    {.level = 600,
     .tip =
         "一阶超级强化已经开放，最高可强化至40级，其中30、34、38级不会掉级，合理利用可以达到事半功倍的效果"},
    {.level = 800,
     .tip = "二阶超级强化已经开放，最高可强化至50级，其中42、46级不会掉级，合理利用可以达到事半功倍的效果"},
    {.level = 1000,
     .tip =
         "三阶超级强化已经开放，最高可强化至60级，其中50、54、58级不会掉级，合理利用可以达到事半功倍的效果"},
    {.level = 1100,
     .tip =
         "四阶超级强化已经开放，最高可强化至70级，其中62、66、70级不会掉级，合理利用可以达到事半功倍的效果"},
    {.level = 1200,
     .tip =
         "五阶超级强化已经开放，最高可强化至80级，其中74、78、82级不会掉级，合理利用可以达到事半功倍的效果"},
    {.level = 1300,
     .tip = "最终阶段超级强化已经开放，最高可强化至90级，其中86级不会掉级，合理利用可以达到事半功倍的效果"},
};

// Must stay in ascending order, because LevelUp looks levels up with a binary search.
constexpr int kInvitationLevels[] = {100, 110, 120, 170, 210, 220, 360, 370, 380, 450,
                                     460, 470, 480, 490, 510, 520, 530, 540, 550, 560};

// The tip comes last, so its dialog opens after any that the effect has opened and lies on top of
// them.
void Reach(const Milestone& milestone, PlayerCopy& player) {
  if (milestone.effect) milestone.effect(player);
  if (milestone.gift) GiveItem(milestone.gift, milestone.giftCount);
  if (milestone.reveals) At(milestone.reveals).Show();
  if (milestone.tip) ShowFirmTip(milestone.tip);
}

void InviteToChatGroup() {
  // Without a configured group number there is nothing to invite to, so no dialog opens.
  if (AppSettings().chatGroupNumber.empty()) return;
  const Node tip = ShowFirmTip(fmt::format(
      "<color=red><size=31>欢迎加入玩家交流群{}，与各路道友切磋修行心得\n点击下方按钮进群</size></color>",
      AppSettings().chatGroupNumber));
  // The dialog's additional button becomes the join button; "Sure" keeps its usual role of closing
  // the tip.
  const Node join = tip.Find("Other");
  join.Show();
  join.SetText("加群");
  join.OnClick([] { UIManager2::instance->AddQQGroup(); });
}

void GiveStarterPiece() {
  Equipment2 piece;
  piece.CreatEquipment(origin::kDrop);
  Knapsack2::instance->equipmentlist.push_back(std::move(piece));
}

}  // namespace

// Runs from the loop in NewMethod1, once for each level gained, with lv already at the new value.
// The exact matches below depend on that: a jump of several levels in one call would skip the
// milestones in between. The caller saves afterwards, so what is given here is in the player's
// state by then.
void PlayerCopy::LevelUp() {
  if (lv <= kLastStarterPieceLevel) GiveStarterPiece();
  // Up to level 480 only multiples of ten are logged, above it every level: 470 is, 475 is not,
  // 481 is.
  if (lv > kLogEveryLevelAbove || lv % 10 == 0) LogCE(Now());
  // Levels 50, 100, 150 and so on; the screenshot at level 3 comes from the milestone table
  // instead.
  if (lv % 50 == 0) TakeScreenshot(*this);

  const auto milestone = std::ranges::find(kMilestones, lv, &Milestone::level);
  // Most levels have no row; the search then gives the end of the table, which must not be
  // dereferenced.
  if (milestone != std::end(kMilestones)) Reach(*milestone, *this);
  // Checked apart from the table, so a level may have both a milestone and an invitation; the
  // invitation then opens second.
  if (std::ranges::binary_search(kInvitationLevels, lv)) InviteToChatGroup();

  const int blankLines = lv == 25 ? 2 : 1;
  // Passing false leaves out the time stamp, so the line in the log really looks blank.
  for (int i = 0; i < blankLines; ++i) HelloBmob2::instance->AddChat("   ", /*time=*/false);
}

}  // namespace stillpeak
