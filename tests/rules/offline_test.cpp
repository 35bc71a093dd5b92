/*
 * Checks the income for time away: how much time counts, how many kills it is worth, and which
 * experience, materials and gear follow. Two ways of earning are compared, one paced by vip and
 * one by cards or level, both against the same stage. Whole-number division shapes many of the
 * expected figures. The gear test repeats a seed so that separate runs can be compared.
 */
#include "combat/rules/offline.hpp"

#include <algorithm>

#include <gmock/gmock.h>

#include "core/random.hpp"
#include "support/tables.hpp"

namespace stillpeak {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

const Monster2 kStage{.level = 300, .lingshi = 11, .exp = 7};

TEST(Offline, TheSpanIsCappedAndAnUnsetStampGivesNone) {
  constexpr int kNow = 1'700'000'000;
  // maxClosed2 is in minutes, so 600 caps the span at 36'000 seconds. The third stamp would reach
  // that cap if read as a time, but counts as unset and gives 0. A stamp in the future gives a
  // negative span, which callers must expect.
  const std::pair<int, std::int64_t> kCases[] = {
      {kNow - 500, 500}, {kNow - 999'999, 36'000}, {1'655'972'195, 0}, {kNow + 60, -60}};
  for (const auto& [stamp, seconds] : kCases) {
    LogSetting2 loger;
    loger.maxClosed2 = 600;
    loger.closedTime = stamp;
    EXPECT_EQ(SpanToCollect(loger, DateTime::FromUnix(kNow)).seconds, seconds);
  }
}

TEST(Offline, VipSetsThePaceAndTheRoomForExperience) {
  PlayerCopy player;
  player.maxExp = 2000;
  // One kill per 5 seconds makes 1440. Experience would be 1440 * 7 = 10'080 but stops at five
  // times maxExp, which sets the last field. The rest is 1440 * 11 and 1440 / 40.
  EXPECT_THAT(OfflineIncome(player, kStage, 7200), FieldsAre(1440, 10'000, 15'840, 36, true));
  player.vip = 8;
  // A kill now takes 3 seconds, and the room for experience is larger too, so 16'800 passes uncut.
  EXPECT_THAT(OfflineIncome(player, kStage, 7200), FieldsAre(2400, 16'800, 26'400, 60, false));
  // The faster pace belongs to 8 and not to higher values: 9 is back at 5 seconds.
  player.vip = 9;
  EXPECT_EQ(OfflineIncome(player, kStage, 7200).kills, 1440);
}

TEST(Offline, CardsOrElseTheLevelSetThePrivilegesPace) {
  struct Case {
    int lv, gold, supreme, kills;
    const char* text;
  };
  const Case kCases[] = {
      {10, 0, 0, 357, "当前为特权，2.8秒收获一次"},
      {11, 0, 0, 100, "豹子头林充特权7，每10秒收获一次"},
      {350, 0, 0, 200, "豹子头林充特权2，每5秒收获一次"},
      {351, 0, 0, 250, "豹子头林充特权1，每4秒收获一次"},
      {351, 1, 0, 357, "当前为<color=green>黄金月卡</color>特权，每2.8秒收获一次"},
      {351, 1, 1, 416, "当前为<color=green>黄金月卡</color><color=red>至尊月卡</color>特权，每2.4秒收获一次"},
  };
  for (const Case& pace : kCases) {
    PlayerCopy player;
    player.lv = pace.lv;
    player.loger.goldCard = pace.gold;
    player.loger.MaxCard = pace.supreme;
    // Kills are 1000 seconds over the pace, rounded down: 1000 / 2.8 gives 357. The stage's 7 and
    // 11 are halved to 3 and 5 before multiplying, so the rounding loss grows with the kills.
    EXPECT_THAT(PrivilegeIncome(player, kStage, 1000),
                FieldsAre(pace.kills, 3 * pace.kills, 5 * pace.kills, pace.kills / 20, false));
    EXPECT_EQ(PrivilegePaceText(player), pace.text);
  }
}

TEST(Offline, HighStagesAddMaterials) {
  LogSetting2 loger;
  EXPECT_EQ(OfflineMaterials(loger, {.level = 199}, 5000).text, "");
  // Level 200 is the first to give materials, and even a count of 99 is enough for one.
  EXPECT_THAT(OfflineMaterials(loger, {.level = 200}, 99).items, ElementsAre(ItemStack{"70603", 1}));

  loger.GemCard = 3;
  EXPECT_EQ(OfflineMaterials(loger, {.level = 1000}, 250).text,
            "获得<color=green>宠物升级丹</color>*61，获得<color=green>秘籍残页</color>*44，"
            "获得<color=green>时装碎片</color>*55，其中月卡加成10%。");
}

TEST(Offline, BelowLevel400OnlyTheQuickFightHeedsTheStagesLevel) {
  struct Case {
    int lv, offline, quick;
  };
  // The stage has level 300. At 399 the offline drop ignores it and gives 400, while at 400 both
  // follow the stage. Past 1000 both give 400 again.
  for (const Case& drop : {Case{399, 400, 300}, Case{400, 300, 300}, Case{1001, 400, 400}}) {
    PlayerCopy player;
    player.lv = drop.lv;
    EXPECT_EQ(OfflineDropLevel(player, kStage), drop.offline);
    EXPECT_EQ(QuickFightDropLevel(player, kStage), drop.quick);
  }
}

TEST(Offline, SalvageSparesRedPiecesOnlyWhenAskedTo) {
  PlayerCopy player;
  player.loger.clearlist.fill(true);
  std::vector<Equipment2> kept;
  const auto drop = [&](bool spare) {
    // Starting from the same seed gives both runs the same drops, so any difference comes from the
    // spare flag alone.
    Random random(1);
    kept.clear();
    return GenerateDrops({3000, 50, spare}, {player, ShippedTables(), DateTime(2024, 1, 1), random}, kept);
  };

  const Salvage all = drop(false);
  EXPECT_EQ(all.pieces, 3000);
  const Salvage spared = drop(true);
  ASSERT_FALSE(kept.empty());
  EXPECT_TRUE(
      std::ranges::all_of(kept, [](const Equipment2& piece) { return piece.quality == kRedQuality; }));
  // A salvaged piece pays its quality times the level of 50, so the spared run earns less by
  // exactly the value of the pieces it kept.
  EXPECT_EQ(all.lingshi - spared.lingshi, std::ssize(kept) * kRedQuality * 50);

  // The bag is filled to its limit first. The earlier run showed that this seed drops red pieces,
  // so an unlimited bag would grow here.
  kept.resize(100'000);
  Random random(1);
  GenerateDrops({3000, 50, true}, {player, ShippedTables(), DateTime(2024, 1, 1), random}, kept);
  EXPECT_EQ(kept.size(), 100'000u) << "a bag that grew without end could not be read back";
}

}  // namespace
}  // namespace stillpeak
