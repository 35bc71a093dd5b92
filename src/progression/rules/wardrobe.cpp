/*
 * Looks up character models by name or index and keeps the lists of head icons and frames in
 * order. RepairHeadLists works on the log in place, while ListedFrames only reads it and returns a
 * sorted list of its own.
 */
#include "progression/rules/wardrobe.hpp"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "core/lists.hpp"
#include "core/player_log.hpp"
#include "core/saturate.hpp"
#include "core/table.hpp"
#include "core/table_rows.hpp"

namespace stillpeak {
namespace {

struct Model {
  std::string_view name;  // of its file
  std::string_view nick;
  int price = 0;
};

// The position is the index that ModelNick and ModelPrice take, so a new model belongs at the end.
constexpr Model kModels[] = {
    {"HaoYu", "浩宇"},          {"XiaoYing", "小樱"},
    {"YaYi", "芽衣", 10'000},   {"LingXiang", "绫香", 50'000},
    {"YouZi", "优子", 100'000}, {"YaMei", "亚美", 150'000},
    {"LiNa", "丽奈", 200'000},  {"MengFei", "梦菲", 250'000},
    {"KaLun", "卡轮", 300'000}, {"XueLi", "雪莉"},
};

constexpr std::string_view kMisfiledIcons[] = {"20",  "120", "220", "320", "325", "330",
                                               "335", "340", "425", "430", "435", "440"};

Model ModelAt(int index) {
  return index >= 0 && index < std::ssize(kModels) ? kModels[index] : Model{.nick = "小明"};
}

void DropRepeats(std::vector<std::string>& ids) {
  std::unordered_set<std::string> seen;
  // Inserting fails for an id already seen, so the first of each stays and the order is kept.
  std::erase_if(ids, [&](const std::string& id) { return !seen.insert(id).second; });
}

}  // namespace

std::string ModelOnShow(const LogSetting2& log) {
  const bool known = std::ranges::count(kModels, std::string_view(log.model), &Model::name) > 0;
  return known ? log.model : LogSetting2().model;
}

std::string_view ModelNick(int index) {
  return ModelAt(index).nick;
}

int ModelPrice(int index) {
  return ModelAt(index).price;
}

int ModelLevelCost(int level) {
  // The division drops the remainder, so the cost rises once in ten levels: 20 to 29 all cost
  // 4000.
  return ToInt(std::max(level, 0) / 10 * std::int64_t{500} + 3000);
}

void RepairHeadLists(LogSetting2& log) {
  for (const std::string_view id : kMisfiledIcons) {
    const auto misfiled = std::ranges::find(log.sidelist, id);
    if (misfiled == log.sidelist.end()) continue;
    // Counts the icons moved.
    AddTo(log.bug1, 1);
    log.sidelist.erase(misfiled);
    // The id comes from the constant table, so it outlives the entry just erased.
    AddOnce(log.iconlist, id);
  }
  DropRepeats(log.sidelist);
  DropRepeats(log.iconlist);
}

void SortHeadIds(std::vector<std::string>& ids) {
  // Sorting by value puts 9 before 120, which text order would reverse.
  std::ranges::stable_sort(
      ids, {}, [](const std::string& id) { return ParseInt(id).value_or(std::numeric_limits<int>::max()); });
}

std::vector<std::string> ListedFrames(const LogSetting2& log, const Table& achievements) {
  std::vector<std::string> frames;
  for (const Row& row : achievements) {
    const ChengJiuItem achievement = ChengJiuItem::FromRow(row);
    if (achievement.show == "1" && Contains(log.sidelist, achievement.id)) AddOnce(frames, achievement.id);
  }
  SortHeadIds(frames);
  return frames;
}

}  // namespace stillpeak
