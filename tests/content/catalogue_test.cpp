// What the rules expect of the shipped item catalogue.

#include <limits>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/item_ids.hpp"
#include "support/tables.hpp"

namespace stillpeak {
namespace {

// Throws for an unknown id, which ends the calling test with the id in its message where a null
// pointer would crash the whole run.
const Item2& ItemOf(int id) {
  const Item2* item = ShippedTables().FindItem(std::to_string(id));
  return item ? *item : throw std::out_of_range(fmt::format("no item {}", id));
}

// The items that the bag's use operation knows by name, with the `shop` value it insists on, if any.
std::map<std::string, std::optional<int>> UsableNames() {
  std::map<std::string, std::optional<int>> names;
  for (const char* name :
       {"黄金月卡",     "钻石月卡",     "至尊月卡",     "潜能丹",       "高级潜能丹",   "超级潜能丹",
        "特级潜能丹",   "狂怒潜能丹",   "完美潜能丹",   "卓越潜能丹",   "终极潜能丹",   "至尊潜能丹",
        "无双潜能丹",   "天罡潜能丹",   "国庆纪念章",   "龙息水晶",     "狂风剑法",     "天罚",
        "越战越勇",     "洗髓丹",       "转性丹",       "签到重置卡",   "改名卡",       "宝石转换符",
        "普通装备箱",   "高级装备箱",   "超级装备箱",   "特级装备箱",   "终极装备箱",   "至尊装备箱",
        "萌新冲级礼包", "筑基冲级礼包", "金丹冲级礼包", "元婴冲级礼包", "中秋月饼礼盒", "双十一礼盒",
        "龙年礼盒"}) {
    // No value here means that the `shop` field is left unchecked for these names.
    names[name] = std::nullopt;
  }
  for (const char* name : {"6R充值卡", "29R充值卡", "57R充值卡", "122R充值卡", "330R充值卡", "650R充值卡",
                           "10万KB", "20万KB", "50万KB", "100万KB"}) {
    names[name] = 0;
  }
  for (const char* family : {"强化礼包", "天罡礼包", "礼盒包", "神装包", "铸灵包"}) {
    // Five families at five levels make 25 names, such as 3级神装包, which must all have `shop` 3.
    for (int level = 1; level <= 5; ++level) {
      names[fmt::format("{}级{}", level, family)] = 3;
    }
  }
  return names;
}

TEST(Catalogue, GivesTheIdsOfTheRulesTheNamesOfTheirTexts) {
  const std::map<int, std::string> names = {
      {50101, "强化石"},     {50102, "祝福石"},     {50107, "天罡石"},       {50108, "地煞石"},
      {50117, "超级强化石"}, {50118, "薛定谔之石"}, {62101, "狂风剑法"},     {62102, "天罚"},
      {62103, "越战越勇"},   {64103, "改名卡"},     {64107, "黄金月卡"},     {64108, "钻石月卡"},
      {64115, "650R充值卡"}, {65020, "洗髓丹"},     {65026, "无双潜能丹"},   {70101, "九天魔晶"},
      {70201, "宝石转换符"}, {70202, "重铸石"},     {70205, "升星石"},       {70206, "星辉石"},
      {70208, "空冥石"},     {70230, "铸灵石"},     {70231, "萌新冲级礼包"}, {70601, "淬体精华"},
      {70602, "时装碎片"},   {70603, "宠物升级丹"}, {70604, "秘籍残页"},     {70610, "中秋月饼礼盒"},
      {70611, "双十一礼盒"}, {70613, "龙年礼盒"},   {70701, "羽毛"},         {70702, "青龙灵晶"},
      {70703, "白虎灵晶"},   {70710, "神装碎片"},   {90109, "九级力量宝石"}, {90703, "三级邪魔宝石"},
  };
  for (const auto& [id, name] : names) {
    EXPECT_EQ(ItemOf(id).nick, name);
  }
  // These ids only have to exist; their names may change freely.
  for (const int id : {62131, 62132, 62133, 65033, 66000, 70221, 70222, 70223, 70224, 70225, 70612, 70700}) {
    EXPECT_NO_THROW(ItemOf(id));
  }
}

TEST(Catalogue, OffersUseExactlyWhereItDoesSomething) {
  // Starts with every name that the use operation knows. The loop takes out the ones it meets, and
  // what remains at the end has no item.
  auto unseen = UsableNames();
  for (const Item2& item : ShippedTables().itemlist) {
    SCOPED_TRACE(item.nick);
    // Removes the entry, so a name counts once: a second usable item of the same name finds
    // nothing here and fails the next check.
    const auto known = unseen.extract(item.nick);
    const bool decoration = item.smallType == "头像" || item.smallType == "框";
    // Works both ways: a use button without an effect fails, and so does an effect without a
    // button.
    EXPECT_EQ(item.use == "1", known || decoration);
    EXPECT_EQ(item.bigType == "装饰", decoration);
    // The optional is tested for having a value, not for being nonzero, so the required 0 of the
    // recharge cards is checked too.
    if (known && known.mapped()) {
      EXPECT_EQ(item.shop, known.mapped());
    }
    if (item.nick.ends_with("潜能丹") || item.nick == "龙息水晶" || item.nick == "国庆纪念章") {
      EXPECT_GT(item.att, 0);
    }
  }
  // A renamed or deleted item shows up here, as a name that the code still knows and the catalogue
  // has lost.
  EXPECT_THAT(unseen, testing::IsEmpty());
}

TEST(Catalogue, PutsEveryItemOnABagTabWithAFrameAndADescription) {
  for (const Item2& item : ShippedTables().itemlist) {
    SCOPED_TRACE(item.nick);
    EXPECT_THAT(item.bigType, testing::AnyOf("道具", "宝石", "材料", "书籍", "其他", "装饰"));
    // Both ends are allowed; a quality of 0 or 6 fails.
    EXPECT_TRUE(item.quality >= 1 && item.quality <= 5);
    EXPECT_NE(item.introduce, "");
  }
}

TEST(Catalogue, RanksTheFortyGemsByPriceAndValue) {
  const std::map<int, std::string> kinds = {{item_id::kStrengthGemBase, "力量宝石"},
                                            {item_id::kEnduranceGemBase, "耐力宝石"},
                                            {item_id::kStaminaGemBase, "体力宝石"},
                                            {item_id::kEvilGemBase, "邪魔宝石"}};
  for (const auto& [base, kind] : kinds) {
    // Starts as a default item for each kind, so grade 1 is measured against the defaults and not
    // against grade 10 of the previous kind.
    Item2 lower;
    for (int grade = 1; grade <= 10; ++grade) {
      // Grades are laid out as consecutive ids above the base: the ninth gem is base + 9.
      const Item2& gem = ItemOf(base + grade);
      EXPECT_TRUE(gem.bigType == "宝石" && gem.smallType == kind) << gem.id;
      EXPECT_TRUE(gem.att > lower.att && gem.LSprice > lower.LSprice) << gem.id;
      lower = gem;
    }
  }
}

TEST(Catalogue, GivesEachBlessingTheThresholdThatThePanelShows) {
  const std::map<int, int> rates = {{50102, 0},     {50107, 0},     {50108, 300}, {50109, 300},
                                    {50110, 10000}, {50117, 10000}, {50118, 5000}};
  for (const auto& [id, rate] : rates) {
    EXPECT_EQ(ItemOf(id).smallType, "祝福材料");
    EXPECT_EQ(ItemOf(id).useMax, rate) << id;
  }
  for (int charm = 50111; charm <= 50116; ++charm) {
    EXPECT_EQ(ItemOf(charm).smallType, "祝福材料");
    // The blessing list opens at +15 and offers a charm only below its level.
    EXPECT_TRUE(ItemOf(charm).useMax > 15 && ItemOf(charm).useMax <= 30) << charm;
  }
}

TEST(Catalogue, SellsWhatPlayDoesNotGive) {
  for (const int id :
       {50101, 50102, 50107, 50108, 50109, 50110, 50111, 50112, 50113, 50114, 50115, 50116, 50118,
        62101, 64103, 64107, 64108, 64109, 65000, 65001, 70201, 70202, 70208, 90109, 90710}) {
    EXPECT_EQ(ItemOf(id).shop, 1) << id;
    // What the shop sells must not name the group owner as its source.
    EXPECT_NE(ItemOf(id).getAccess, "群主") << id;
  }
  // The shop appends these itself and would show them twice; a second defiance pill would block its use.
  for (const int id : {62102, 62103, 70610, 70611, 70612, 70613, 66000}) {
    EXPECT_NE(ItemOf(id).shop, 1) << id;
  }
}

TEST(Catalogue, SellsNothingThatPaysItsPriceBack) {
  // What each item returns in K coins over its life. The first card gives 1'800'000 + 30 * 200'000
  // = 7'800'000, so its price must be higher. The largest int in the last row in effect bars that
  // item from sale.
  const std::map<std::string, int> paidBack = {
      {"黄金月卡", 1'800'000 + 30 * 200'000},
      {"钻石月卡", 3'600'000 + 30 * 300'000},
      {"至尊月卡", 7'600'000 + 999 * 500'000},
      {"签到重置卡", std::numeric_limits<int>::max()},  // every sweep again, as often as it is bought
  };
  // Eight red pieces of the top level, recycled.
  constexpr int kRecycled = 8 * 5 * 4500 / 2;
  for (const Item2& item : ShippedTables().itemlist) {
    // The newcomer pack is held to the rule whatever its `shop` value; other items only when that
    // value is 1.
    if (item.shop != 1 && item.id != item_id::kNewcomerPack) {
      continue;
    }
    const bool givesEquipment = item.nick.ends_with("装备箱") || item.nick.ends_with("冲级礼包");
    // A named item takes its listed value first. Boxes and level packs count as 8 * 5 * 4500 / 2 =
    // 90'000, and everything else just needs a price above zero.
    const int worth = paidBack.contains(item.nick) ? paidBack.at(item.nick) : givesEquipment ? kRecycled : 0;
    EXPECT_GT(item.LSprice, worth) << item.nick;
  }
}

}  // namespace
}  // namespace stillpeak
