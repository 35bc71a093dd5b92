/*
 * Uploads characters and reads the three ranking lists back from the screen. Players on separate
 * devices share one built-in server, so each sees what the other uploaded. A very long list with
 * odd names and icons is also written straight to the server, to see that it can still be drawn
 * and joined.
 */
#include "core/json.hpp"
#include "net/login_role.hpp"
#include "net/rules/rank_list.hpp"
#include "server/built_in_server.hpp"
#include "support/journey.hpp"

namespace stillpeak {
namespace {

class Rankings : public Journey {
 protected:
  // `floor` is what the third list ranks and shows as 层, while the first list goes by level.
  void PlayRanked(int level, int floor, const std::string& nick) {
    const auto edit = [floor](PlayerCopy& player, Bag&) {
      player.lingshouLV = floor;
      player.signlist = {"2025/03/07", "2025/03/08", "2025/03/09"};
    };
    Play(level, edit, nick);
  }
  // Replaces the whole ranking record of the player's area on the server. The area comes from
  // LoginRole, so a character must already be in play.
  void Store(const std::string& json) {
    game().Server().Admin().ReplaceRecord({Storage::Rank, LoginRole::instance->AreaNumber()}, json);
  }
  static std::string Row(int index) {
    return fmt::format("OtherPanel/RankingPanel/Scroll View/Viewport/Content/RankItem_{}", index);
  }
  std::string OwnPlace() { return Text("OtherPanel/RankingPanel/ShowMy/Text"); }
};

TEST_F(Rankings, TwoPlayersSeeEachOtherInAllThreeLists) {
  PlayRanked(350, 12, "云无心");
  Click("TopUI/Rank");
  EXPECT_EQ(OwnPlace(), "当前实力不足以上榜");
  Look("ranking-empty");
  Run(SaveAndUpload);
  const std::int64_t power = Player().CE3;

  // The first player's upload stays on the server while a second device starts with a character of
  // its own.
  UseDevice("rival");
  PlayRanked(220, 40, "叶知秋");
  Run(SaveAndUpload);
  // Level 220 comes second to 350, but floor 40 beats floor 12, so one player holds different
  // places in different lists.
  EXPECT_EQ(Player().rankdata.level, 2);
  EXPECT_EQ(Player().rankdata.lst, 1);
  Click("TopUI/Rank");
  EXPECT_EQ(Text(Row(0) + "/Name"), "Lv.350  云无心");
  EXPECT_EQ(Text(Row(1) + "/Grade"), "220级");
  EXPECT_FALSE(Shown(Row(2)));
  Click("OtherPanel/RankingPanel/Rank2");
  EXPECT_EQ(Text(Row(0) + "/Grade"), std::to_string(power));
  EXPECT_EQ(OwnPlace(), "当前排名：2");
  Click("OtherPanel/RankingPanel/Rank3");
  EXPECT_EQ(Text(Row(0) + "/Grade"), "40层");
  EXPECT_TRUE(Shown(Row(0) + "/RankSelect"));
  EXPECT_FALSE(Shown(Row(1) + "/RankSelect"));
  Click("OtherPanel/RankingPanel/Close");
}

TEST_F(Rankings, AHugeListWithHostileEntriesIsShownAndEntered) {
  PlayRanked(997, 0, "云无心");
  RankJson ranks;
  ranks.list.resize(20'000);
  // The id line raises `i` first, so the rest of the body counts from 1: ids -1, -2, ..., levels
  // 999, 998, 997, ... and falling power.
  for (int i = 0; RankData & entry : ranks.list) {
    entry.id = -++i;
    entry.nick = i == 2 ? "<size=900>" + std::string(5000, 'i') : "江湖无名的散修";
    entry.icon = "../nowhere";
    entry.level = 1000 - i;
    entry.ce = 20'000'000 - i;
  }
  Store(ToJson(ranks));
  Run(SaveAndUpload);
  Click("TopUI/Rank");
  // Entries at 999, 998 and 997 stand ahead. The player's 997 ties with the third and is placed
  // after it, hence 4.
  EXPECT_EQ(OwnPlace(), "当前排名：4");
  EXPECT_TRUE(Shown(Row(99)));
  Look("ranking");
}

}  // namespace
}  // namespace stillpeak
