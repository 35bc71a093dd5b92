/*
 * Checks the shipped pictures from two sides. The first test gathers into one set the paths that
 * the tables and fixed naming patterns can ask for, looks each one up, and then checks that the
 * animation folders really change from frame to frame. The second test composes the sample
 * pictures and searches their SVG text. Both tests read one picture collection, built on first use
 * and shared for the rest of the run.
 */
#include "engine/pictures.hpp"

#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/equipment_upgrades.hpp"
#include "core/resource_folder.hpp"
#include "support/tables.hpp"

namespace stillpeak {
namespace {

using Paths = std::set<std::string>;

const engine::Pictures& ShippedPictures() {
  static const engine::Pictures pictures(ResourceFolder() / "pictures");
  return pictures;
}

// The range includes last; a last below first adds nothing.
void AddNumbered(Paths& paths, fmt::format_string<int&> pattern, int first, int last) {
  for (int number = first; number <= last; ++number) paths.insert(fmt::format(pattern, number));
}

// Any kind but 头像 falls to HeadSide. The item loop filters the kinds first, while the achievement
// loop passes each row's kind as it stands.
std::string HeadPath(std::string_view kind, std::string_view id) {
  return fmt::format("UI/Icon/{}/{}", kind == "头像" ? "HeadIcon" : "HeadSide", id);
}

void AddItemsAndHeads(Paths& paths, const LoadConfig& tables) {
  constexpr int kRewardKindColumn = 4;
  for (const auto& item : tables.itemlist) {
    paths.insert("UI/Prop/" + item.id);
    paths.insert(fmt::format("UI/Quality/{}", item.quality));
    if (item.smallType == "头像" || item.smallType == "框")
      paths.insert(HeadPath(item.smallType, std::to_string(item.att)));
  }
  for (int row = 0; row <= tables.achievements.LastIndex(); ++row) {
    paths.insert(
        HeadPath(tables.achievements[row].View(kRewardKindColumn), tables.achievements[row].View(0)));
  }
  paths.insert(
      {"UI/Icon/HeadIcon/1", "UI/Icon/HeadIcon/197", "UI/Icon/HeadIcon/198", "UI/Icon/HeadSide/Default"});
}

void AddEquipment(Paths& paths, const LoadConfig& tables) {
  Equipment2 piece;
  for (const auto* area : {"长剑", "战盔", "项链", "铠甲", "戒指", "短裤", "玉佩", "战靴"}) {
    piece.area = area;
    // Ten levels share one table row: levels 10 to 19 ask for row 1. The walk ends at the first
    // missing row, so a longer table is covered without a change here.
    for (piece.level = 0; tables.equiplist.HasRow(piece.level / 10); ++piece.level) {
      piece.MakeIconPath();
      paths.insert("UI/Equipment/" + piece.icon);
    }
  }
  for (const auto* relic : {&kArtifactRelic, &kHiddenWeaponRelic}) {
    // Relics use the level itself as the row number, starting at 1. The table is a member pointer,
    // so each relic walks its own table.
    for (int level = 1; (tables.*relic->table).HasRow(level); ++level) {
      relic->SetLevel(piece, level, tables);
      paths.insert("UI/Equipment/" + piece.icon);
    }
  }
  AddNumbered(paths, "UI/Equipment/{}", 1, 12);
  AddNumbered(paths, "UI/Equipment/Empty/{}", 1, 12);
  AddNumbered(paths, "UI/Equipment/SZ{:02}", 1, 10);
  AddNumbered(paths, "UI/StarQuality/{}", 0, 6);
}

void AddBattleScenes(Paths& paths) {
  for (const std::string map :
       {"Normal", "Copy", "BOSS", "MiJing", "WorldBOSS", "NiHong", "PoMiem", "PoMieBOSS"}) {
    paths.insert("UI/Map/" + map);
  }
  for (const std::string box : {"Tong", "Yin", "Gold"}) {
    paths.insert({"UI/Map/PoMie/" + box + "Close", "UI/Map/PoMie/" + box + "Open"});
  }
}

TEST(ShippedPictures, CoverEveryPathThatTablesAndRulesAskFor) {
  const auto& tables = ShippedTables();
  Paths paths;
  AddItemsAndHeads(paths, tables);
  AddEquipment(paths, tables);
  AddBattleScenes(paths);
  // One picture serves twelve ranks: a last index of 99 gives 99 / 12 + 1 = 9 pictures.
  AddNumbered(paths, "UI/OtherUI/SiXiang/Fuzhu/{}", 1, tables.qinglong.LastIndex() / 12 + 1);
  for (const auto& path : paths) EXPECT_TRUE(ShippedPictures().Has(path)) << path;

  Paths flipBooks;
  AddNumbered(flipBooks, "UI/ChiBang/{}", 1, tables.chibang.LastIndex() / 10);
  AddNumbered(flipBooks, "UI/ZooS/{}", 1, 12);
  AddNumbered(flipBooks, "UI/Effect/Pillar/{}", 0, 9);
  for (const auto& folder : flipBooks) {
    const auto frames = ShippedPictures().Folder(folder);
    // This must be an ASSERT, because the next check indexes the first two frames.
    ASSERT_GT(frames.size(), 1u) << folder;
    EXPECT_TRUE(ShippedPictures().Svg(frames[0]) != ShippedPictures().Svg(frames[1]))
        << folder << " stands still";
  }
}

TEST(ShippedPictures, ComposeIntoShapesThatTheRendererDraws) {
  for (const auto& path : ShippedPictures().Samples()) {
    const auto svg = ShippedPictures().Svg(path).value();
    const auto has = [&](const char* text) { return svg.find(text) != std::string::npos; };
    // UI/StarQuality/0 is the one picture that may hold no shape.
    EXPECT_TRUE(has("<path") || has("<rect") || has("<circle") || path == "UI/StarQuality/0")
        << path << " is blank";
    for (const auto* unsupported : {"<text", "<use", "<filter", "<mask", "<clipPath"}) {
      EXPECT_FALSE(has(unsupported)) << path << " has " << unsupported;
    }
  }
}

}  // namespace
}  // namespace stillpeak
