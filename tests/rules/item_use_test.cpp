/*
 * Checks what using items does: packs recognised by name, skill books placed on the bar, and blind
 * boxes with prizes at fixed counts. The pack rules are looked up without a player, while books
 * and boxes change the player passed in. The book test is one continuous sequence, and the box
 * test starts each row with a new player.
 */
#include <gmock/gmock.h>

#include "core/player.hpp"
#include "core/random.hpp"
#include "inventory/rules/blind_box.hpp"
#include "inventory/rules/item_packs.hpp"
#include "inventory/rules/skill_books.hpp"

namespace stillpeak {
namespace {

using testing::ElementsAre;

TEST(ItemPacks, AreKnownByNameAndAnnounceTheirContents) {
  const std::pair<const char*, const char*> cases[] = {
      {"1级强化礼包", "获得祝福石39个+天罡石39个+强化石200个+三级邪魔宝石7个！"},
      {"4级天罡礼包", "获得天罡石640个+强化石800个+三级邪魔宝石52个！"},
      {"2级礼盒包", "获得龙年礼盒59个！"},
      {"5级神装包", "获得5300个神装碎片"},
      {"3级铸灵包", "获得86个铸灵石"},
  };
  for (const auto& [nick, text] : cases) EXPECT_EQ(AnnouncementOf(PackNamed(nick).value()), text);
  // The first two amounts grow evenly, 160 and 200 per level, but the gems do not: 16 at level 2
  // and 52 at level 4.
  EXPECT_THAT(ContentsOf({PackFamily::TianGang, 2}),
              ElementsAre(ItemStack{"50107", 320}, ItemStack{"50101", 400}, ItemStack{"90703", 16}));
  // A name needs both a level within range and a known family; otherwise the result is empty, and
  // value() above would throw on it.
  for (const char* nick : {"", "6级神装包", "神装包", "1级"}) EXPECT_FALSE(PackNamed(nick)) << nick;
}

TEST(SkillBooks, FillEmptySlotsAndSpareLearnedOnes) {
  PlayerCopy player;
  // A level left behind in an empty slot must not pass to the new skill, which starts at 1.
  player.skilllist[0].level = 3;
  EXPECT_TRUE(LearnIntoEmptySlot(player, "62101"));
  EXPECT_EQ(player.skilllist[0].level, 1);
  player.skilllist[1].level = 2;
  LearnOverWeakestSlot(player, "62102");
  // Slot 0 holds a learned skill and slot 1 has a leftover level 2, so the book goes to slot 2.
  EXPECT_EQ(player.skilllist[2].id, "62102");

  // Three more books still find other places, so slot 0 keeps its skill. After that nothing is
  // free, and the next book overwrites slot 0.
  for (int book = 0; book < 3; ++book) LearnOverWeakestSlot(player, "62103");
  EXPECT_EQ(player.skilllist[0].id, "62101");
  EXPECT_FALSE(LearnIntoEmptySlot(player, "62101"));
  LearnOverWeakestSlot(player, "62102");
  EXPECT_EQ(player.skilllist[0].id, "62102");
}

TEST(BlindBox, MilestonesReplaceTheRandomPrize) {
  using enum BoxPrize::Kind;
  const struct {
    const char* nick;
    // A pointer to member lets one loop set and check a different counter for each kind of box.
    int LogSetting2::*counter;
    int before;
    BoxPrize::Kind kind;
    ItemStack items{};
    std::vector<std::string> looks{};
  } cases[] = {
      {"中秋月饼礼盒", &LogSetting2::manghe, 99, Random, {"70702", 100}},
      {"中秋月饼礼盒", &LogSetting2::manghe, 100, PetLook, {}, {"Dragon1"}},
      {"双十一礼盒", &LogSetting2::shuang11, 390, PetLook, {}, {"Egg3"}},
      {"双十一礼盒", &LogSetting2::shuang11, 600, Grand, {"70702", 1000}},
      {"双十一礼盒", &LogSetting2::shuang11, 2100, Random, {"70702", 100}},
      {"龙年礼盒", &LogSetting2::newYear, 500, Nothing},
      {"龙年礼盒", &LogSetting2::newYear, 600, PetLook, {}, {"DragonsYear4"}},
  };
  for (const auto& box : cases) {
    SCOPED_TRACE(box.nick + std::to_string(box.before));
    PlayerCopy player;
    // The stored draws are all 9, so a random prize is known in advance: 100 of 70702.
    player.fo.assign(1000, 7 + 2);
    player.loger.petlist.clear();
    player.loger.*box.counter = box.before;

    const BoxPrize prize = OpenBlindBox(player, box.nick).value();
    EXPECT_EQ(prize.kind, box.kind);
    EXPECT_EQ(prize.items, box.items);
    EXPECT_EQ(player.loger.petlist, box.looks);
    // Milestones are judged by the count before opening: 100 gives the look, 99 does not. The
    // counter then rises by one for each outcome, even Nothing.
    EXPECT_EQ(player.loger.*box.counter, box.before + 1);
    // One stored draw is used up even when a milestone replaces the random prize.
    EXPECT_EQ(player.foindex, 1);
  }
}

}  // namespace
}  // namespace stillpeak
