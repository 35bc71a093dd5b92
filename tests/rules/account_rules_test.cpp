/*
 * Checks the rules for save files, versions, channels, downloads, names, ranks and suspicious
 * players by calling them directly on small made-up values. Times are passed in as numbers, so
 * nothing here waits for a clock. The rank tests build their lists with Entry and FullList and
 * follow one list through several calls, so their steps depend on the order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/rules/channel.hpp"
#include "net/rules/download_ration.hpp"
#include "net/rules/nick.hpp"
#include "net/rules/plausibility.hpp"
#include "net/rules/rank_list.hpp"
#include "net/rules/save_file.hpp"
#include "net/rules/version_gate.hpp"
#include "protocol/notice.hpp"

namespace stillpeak {
namespace {

TEST(SaveFile, FindsTheBlobsByTheirAttributesAlone) {
  // The decoy comes first: its Bag="3" sits under id 2, so a reader that looked at the inner
  // attribute alone would return "other".
  const SaveFile file = ReadSaveFile(R"(<PLAYER><x id="2"><y Bag="3">other</y></x>
      <x id="1"><y Bag="3">b</y><y Player="1">p</y></x></PLAYER>)");
  EXPECT_TRUE(file.wellFormed);
  EXPECT_EQ(file.player, "p");
  EXPECT_EQ(file.bag, "b");
  EXPECT_EQ(file.equipment, std::nullopt);
}

TEST(SaveFile, ATruncatedFileStillGivesWhatCameBeforeTheCut) {
  const std::string text = WriteSaveFile("PPP", "EEE", "BBB");
  // The cut falls inside the tag of the bag's blob; the other two are complete by then and must
  // survive.
  const SaveFile file = ReadSaveFile(text.substr(0, text.find("Bag")));
  EXPECT_FALSE(file.wellFormed);
  EXPECT_EQ(file.equipment, "EEE");
  EXPECT_EQ(file.player, "PPP");
  EXPECT_FALSE(ReadSaveFile("<other/>").wellFormed);
}

TEST(VersionGate, ComparesTheDigitsWithoutTheDots) {
  // Without the dots these are 1210 and 130, so a part with two digits outweighs a higher number
  // before it.
  EXPECT_GT(VersionNumber("1.2.10"), VersionNumber("1.3.0"));
  EXPECT_EQ(VersionNumber("soon"), 0);
  // The gap is 125 - 123 = 2, which a tolerance of 2 still admits and one of 1 does not.
  EXPECT_FALSE(IsTooOld(123, 125, 2));
  EXPECT_TRUE(IsTooOld(123, 125, 1));
}

TEST(Channel, SomeChannelsOverruleTheBuildsOffers) {
  EXPECT_FALSE(WithChannelRules({PlatNamed("IOS"), true, true}).WangPan);
  EXPECT_TRUE(WithChannelRules({PlatNamed("QQ"), false, false}).addGroup);
  // The next two calls differ in the channel alone, so it is the channel that decides addGroup.
  EXPECT_FALSE(WithChannelRules({PlatNamed("HaoYouKuaiBao"), true, false}).addGroup);
  EXPECT_TRUE(WithChannelRules({PlatNamed("U77"), true, false}).addGroup);
}

TEST(DownloadRation, WaitAllowanceAndLockEachRefuse) {
  const struct {
    // Holds the time from which the wait of 300 seconds runs: 100 seconds later 200 are left, and
    // at 300 it is over. A time such as "abc" or 0 imposes no wait.
    const char* mark;
    int secondsLater, allowance, lock;
    bool allowed;
    const char* tip;
  } cases[] = {
      {"1^1700000000", 100, 30, 0, false, ".*还有200秒.*"},
      {"1^1700000000", 300, 4, kLockUploadedSince, true, ""},
      {"1^abc", 0, 3, 0, true, "每周仅有一次.*"},
      {"1^0", 0, 1, 0, true, "每周仅有一次.*"},
      {"", 0, 0, 0, false, "每周仅有一次.*"},
      {"", 0, 30, kLockDownloaded, false, "下载存档之后.*，"},
  };
  for (const auto& c : cases) {
    const DownloadRuling ruling =
        RuleOnDownload({DownloadFrom::Settings, c.mark, 1'700'000'000 + c.secondsLater, c.allowance, c.lock});
    EXPECT_EQ(ruling.allowed, c.allowed) << c.tip;
    EXPECT_THAT(ruling.tip, testing::MatchesRegex(c.tip));
  }
}

TEST(Nick, IsNeverCutInsideACharacter) {
  EXPECT_EQ(CutToLength("一二三四五六七八", 7), "一二三四五六七");
  // The emoji counts as two, which would make eight; it is dropped whole instead of being halved.
  EXPECT_EQ(CutToLength("123456😀", 7), "123456");
}

RankData Entry(int id, int level, std::int64_t ce, int lst) {
  RankData entry;
  entry.id = id;
  entry.level = level;
  entry.ce = ce;
  entry.lst = lst;
  return entry;
}

// All entries tie, so a newcomer has to beat them in at least one value.
RankJson FullList() {
  RankJson ranks;
  for (int id = 1; id <= kRankPlaces; ++id) ranks.list.push_back(Entry(id, 250, 1000, 10));
  return ranks;
}

TEST(RankList, AFullListAdmitsOnlyWhoBeatsItsWeakest) {
  RankJson ranks = FullList();
  RankData places;
  EnterRankList(ranks, Entry(500, 250, 1000, 10), places);
  EXPECT_EQ(ranks.list.size(), 100u);
  EXPECT_EQ(places.level + places.ce + places.lst, 0);

  EnterRankList(ranks, Entry(500, 250, 2000, 10), places);
  EXPECT_EQ(places.level, 0);
  EXPECT_EQ(places.ce, 1);
  // The tied value ranks behind the 100 older entries.
  EXPECT_EQ(places.lst, 101);
}

TEST(RankList, ANewEntryTakesTheStoredPlaceOfTheOlder) {
  RankJson ranks = FullList();
  RankData places;
  EnterRankList(ranks, Entry(5, 251, 1000, 10), places);
  EXPECT_EQ(ranks.list.size(), 100u);
  EXPECT_EQ(places.level, 1);
  // Equal in ce, the new entry stays fifth, where the old entry with id 5 stood.
  EXPECT_EQ(places.ce, 5);

  // The blank before 7 is tolerated and the x is ignored, so two entries go.
  RemoveFromRankList(ranks, "5, 7,x");
  EXPECT_EQ(ranks.list.size(), 98u);
  EnterRankList(ranks, Entry(500, 200, 1, 0), places);
  EXPECT_EQ(places.level, 99);
}

TEST(Plausibility, OnlyAValueBeyondASetLimitFails) {
  PlayerCopy player;
  LMNotice notice;
  notice.maxkb = player.lingshi = 100;
  EXPECT_TRUE(IsPlausible(player, notice));
  ++player.lingshi;
  EXPECT_FALSE(IsPlausible(player, notice));
  // A limit of 0 means no limit: the 101 that just failed now passes.
  notice.maxkb = 0;
  EXPECT_TRUE(IsPlausible(player, notice));
}

// The device's clock moves 60 seconds per reading. With 20 on the server it runs three times too
// fast; with 9000 the device has slept in between, which is no offence.
TEST(Plausibility, AFastDeviceIsNoticedAndASleepingOneIsNot) {
  const auto trips = [](int serverSecondsPerMinute) {
    ClockWatch watch;
    bool tripped = false;
    for (int minute = 1; minute <= 30; ++minute) {
      tripped |= watch.RunsFast(minute * 60, 1'700'000'000 + minute * serverSecondsPerMinute);
    }
    return tripped;
  };
  EXPECT_TRUE(trips(20));
  EXPECT_FALSE(trips(60));
  EXPECT_FALSE(trips(9000));
}

}  // namespace
}  // namespace stillpeak
