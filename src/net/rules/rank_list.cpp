/*
 * Keeps one shared list of entries that is ranked in three ways: by level, combat power and tower.
 * The list itself is not sorted; Ranking builds a sorted view of pointers into it for each kind.
 * EnterRankList puts a player in when one of the kinds admits the entry, and reads the places from
 * those views.
 */
#include "net/rules/rank_list.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>

#include <fmt/core.h>

#include "core/json_codec.hpp"
#include "core/record_fields.hpp"
#include "core/text.hpp"

namespace stillpeak {

BOOST_DESCRIBE_STRUCT(RankJson, (), (list))
STILLPEAK_JSON(RankJson);

namespace {

std::int64_t RankValue(const RankData& entry, RankKind kind) {
  if (kind == RankKind::Level) return entry.level;
  return kind == RankKind::CombatPower ? entry.ce : entry.lst;
}

bool Admits(const RankJson& ranks, const RankData& entry, RankKind kind) {
  const auto isWeaker = [&](const RankData& other) {
    return RankValue(other, kind) < RankValue(entry, kind);
  };
  // A full list admits only an entry that beats at least one other in this kind; a tie with the
  // weakest is not enough. The player's own older entry counts among those to beat.
  return std::ssize(ranks.list) < kRankPlaces || std::ranges::any_of(ranks.list, isWeaker);
}

// The entry takes the place of the player's older one, or else the last.
const RankData* Put(RankJson& ranks, const RankData& entry) {
  const auto older = std::ranges::find(ranks.list, entry.id, &RankData::id);
  if (older == ranks.list.end()) return &ranks.list.emplace_back(entry);
  *older = entry;
  return &*older;
}

}  // namespace

std::optional<RankKind> RankKindNamed(std::string_view name) {
  if (name == "Level") return RankKind::Level;
  if (name == "CE") return RankKind::CombatPower;
  if (name == "LST") return RankKind::Tower;
  return std::nullopt;
}

// The pointers stay valid only while `ranks` lives and its list is unchanged. Highest comes first,
// and equal values keep the list's order, so of two entries at level 300 the one earlier in the
// list ranks ahead.
std::vector<const RankData*> Ranking(const RankJson& ranks, RankKind kind) {
  std::vector<const RankData*> order;
  order.reserve(ranks.list.size());
  for (const RankData& entry : ranks.list) order.push_back(&entry);
  std::ranges::stable_sort(order, std::greater{},
                           [kind](const RankData* entry) { return RankValue(*entry, kind); });
  return order;
}

std::string RankGrade(const RankData& entry, RankKind kind) {
  if (kind == RankKind::CombatPower) return std::to_string(entry.ce);
  return fmt::format("{}{}", RankValue(entry, kind), kind == RankKind::Level ? "级" : "层");
}

RankData RankEntryOf(const PlayerCopy& player, int roleId) {
  RankData entry;
  entry.id = roleId;
  entry.icon = player.loger.headIcon;
  entry.nick = player.nick;
  entry.level = player.lv;
  entry.ce = player.CE3;
  entry.lst = player.lingshouLV;
  entry.sign = static_cast<int>(player.signlist.size());
  return entry;
}

void EnterRankList(RankJson& ranks, const RankData& entry, RankData& places) {
  const RankData* entered = nullptr;
  const auto placeIn = [&](RankKind kind) {
    // The entry is put in at most once, so the pointer stays valid for the later kinds. If level
    // does not admit it but combat power does, the level place is 0, while combat power and tower
    // both get a real place.
    if (!entered && Admits(ranks, entry, kind)) entered = Put(ranks, entry);
    if (!entered) return 0;
    const std::vector<const RankData*> order = Ranking(ranks, kind);
    // Compares addresses, which works because Ranking points into the same list as Put.
    return static_cast<int>(std::ranges::find(order, entered) - order.begin()) + 1;
  };
  places.level = placeIn(RankKind::Level);
  places.ce = placeIn(RankKind::CombatPower);
  places.lst = placeIn(RankKind::Tower);
}

void RemoveFromRankList(RankJson& ranks, std::string_view roleIds) {
  for (const std::string_view piece : SplitViews(roleIds, ',')) {
    const std::optional<int> roleId = ParseInt(piece);
    // A piece that is no number gives an empty optional, which equals no id, so it removes nobody.
    std::erase_if(ranks.list, [&](const RankData& entry) { return entry.id == roleId; });
  }
}

}  // namespace stillpeak
