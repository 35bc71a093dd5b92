/*
 * Raises characters to chosen levels and checks the tips, gifts and unlocked features that come
 * with them. Experience is set directly and AddExp(0) makes the game act on it, so no fights are
 * needed. Each level reached this way is a real level-up, while the levels skipped in between give
 * nothing.
 */
#include "core/levels.hpp"

#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "inventory/items.hpp"
#include "protocol/settings.hpp"
#include "shell/hello_bmob.hpp"
#include "support/journey.hpp"

namespace stillpeak {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class Levels : public Journey {
 protected:
  // Gains the one level that leads to `level`, on a clear screen.
  void Reach(int level) {
    // Earlier tips are cleared so that Tips() afterwards holds only what this level brings.
    Dismiss();
    Run([level] {
      PlayerCopy& player = Player();
      player.lv = level - 1;
      // Experience is put exactly at the need of the level below, so adding zero tips it over
      // once. The level may also be set back, which lets a test reach the same level twice.
      player.exp = player.maxExp = ExpNeededAt(player.lv, Tables());
      player.AddExp(0);
    });
    ASSERT_EQ(Player().lv, level);
  }
};

TEST_F(Levels, SeveralAtOnceEachBringTheirTipAndPiece) {
  Play();
  Run([] {
    // The needs of levels 1, 2 and 3 plus one point: three level-ups lead to level 4 with 1 point
    // left over, and each brings a tip and a piece of equipment.
    for (int level = 1; level <= 3; ++level) Player().exp += ExpNeededAt(level, Tables());
    Player().exp += 1;
    Player().AddExp(0);
  });
  EXPECT_THAT(Tips(), ElementsAre(HasSubstr("升到 2 级"), HasSubstr("截屏"), HasSubstr("升到 4 级")));
  EXPECT_EQ(Player().exp, 1);
  EXPECT_THAT(LiveBag().equipmentlist, SizeIs(3));
}

TEST_F(Levels, MilestonesGiveAndOpenWhatTheyAnnounce) {
  Play();
  Reach(15);
  EXPECT_EQ(Held(item_id::kStaminaGem1), 1);
  EXPECT_FALSE(HelloBmob2::instance->OpenTips().front().Find("BG").IsEnabled());
  Reach(60);
  EXPECT_EQ(Player().equipList[slot::kArtifact].area, "法宝");
  EXPECT_TRUE(At("Role/RolePanle/Equipment/Equipment_11").IsActive());
  Reach(80);
  EXPECT_EQ(Held(item_id::kEnhanceStone), 8);
  Reach(180);
  EXPECT_TRUE(At("Role/RolePanle/Equipment/Equipment_10").IsActive());
  Reach(205);
  EXPECT_TRUE(Shown("DownFunction/Pet"));

  Run([] { Player().wsbuff = true; });
  Reach(300);
  EXPECT_FALSE(Player().wsbuff);
  EXPECT_THAT(Tips(), Contains(HasSubstr("悟神BUFF消失")));

  // Either side of the threshold: the integer division gives 0 tokens for 999'999 kills and 1 for
  // 1'000'000. Both runs go through level 484 again.
  for (const int kills : {999'999, 1'000'000}) {
    Run([kills] {
      Player().killoff = kills;
      Player().loger.makeECount = 60'000;
    });
    Reach(484);
    EXPECT_EQ(Held(item_id::kGodAspectToken), kills / 1'000'000);
  }
}

TEST_F(Levels, OnlyAConfiguredChatGroupIsAdvertised) {
  Play();
  Reach(110);
  EXPECT_THAT(Tips(), ElementsAre(HasSubstr("升到 110 级")));

  // Without these settings level 110 shows its own tip and nothing else. The restart below is
  // needed for them to take effect.
  options.configure = [](Settings& settings) {
    settings.chatGroupNumber = "123456";
    settings.chatGroupHost = "chat.example.org";
    settings.chatGroupKey = settings.chatGroupAuthKey = "key";
  };
  Restart();
  ClearScreen();
  Reach(120);
  EXPECT_THAT(Tips().front(), HasSubstr("123456"));
  Run([] { HelloBmob2::instance->OpenTips().front().Find("Other").Click(); });
  EXPECT_THAT(game().OpenedUrls(), ElementsAre(HasSubstr("group_code=123456")));
}

}  // namespace
}  // namespace stillpeak
