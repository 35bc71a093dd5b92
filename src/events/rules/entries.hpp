#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/lists.hpp"
#include "core/random.hpp"
#include "core/saturate.hpp"

// What the four events do alike with the entries of their records.
namespace stillpeak {

struct LMNotice;

// The player as an entry names them.
struct Participant {
  int roleId = 0;
  int areaId = 0;
  int level = 1;
  std::string nick;
};

// The first entry with this role id, or null.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, int roleId) {
  const auto found = std::ranges::find(entries, roleId, &Entry::id);
  return found == entries.end() ? nullptr : &*found;
}

// The same, or else a new entry at the end.
template <class Entry>
Entry& OwnEntry(std::vector<Entry>& entries, int roleId) {
  const auto found = std::ranges::find(entries, roleId, &Entry::id);
  return found == entries.end() ? entries.emplace_back() : *found;
}

template <class Entry>
void Identify(Entry& entry, const Participant& who) {
  entry.id = who.roleId;
  entry.server = who.areaId;
  entry.nick = who.nick;
  entry.lv = who.level;
}

// Notes a day's fight in an entry. False, with nothing changed, when the entry holds that day already.
template <class Entry>
bool StampDay(Entry& entry, const Participant& who, const std::string& dayKey) {
  if (!AddOnce(entry.time, dayKey)) return false;
  Identify(entry, who);
  return true;
}

// Whether a character within the notice's limits can have this level, and an amount of at most
// `perPower` times its combat power. A limit of 0 or less is none.
bool IsWithinLimits(int level, std::int64_t amount, std::int64_t perPower, const LMNotice& notice);

// Sums a field over the entries. An implausible one counts as a small random value.
template <class Entry, class Number, class Predicate>
std::int64_t PlausibleSum(const std::vector<Entry>& entries, Number Entry::*field, const Predicate& plausible,
                          Random& random) {
  constexpr int kMostForImplausible = 100;
  std::int64_t sum = 0;
  for (const Entry& entry : entries) {
    AddTo(sum, plausible(entry) ? entry.*field : random.Int(0, kMostForImplausible));
  }
  return sum;
}

// The plausible entries from the largest value of a field down; equal ones keep their order.
template <class Entry, class Number, class Predicate>
std::vector<const Entry*> RankedBy(const std::vector<Entry>& entries, Number Entry::*field,
                                   const Predicate& plausible) {
  std::vector<const Entry*> order;
  for (const Entry& entry : entries) {
    if (plausible(entry)) order.push_back(&entry);
  }
  std::ranges::stable_sort(order, std::greater(), field);
  return order;
}

// The texts of a page that lists a ranking or a log.
struct Listing {
  std::string title;
  std::string rows;  // each starts with a line break
  std::string footer;
};

// Counted from 1; 9999 for a player who is not listed.
template <class Entry>
int PlaceOf(const std::vector<const Entry*>& order, int roleId) {
  constexpr int kUnlisted = 9999;
  const auto found = std::ranges::find(order, roleId, &Entry::id);
  return found == order.end() ? kUnlisted : static_cast<int>(found - order.begin()) + 1;
}

std::string RankingRow(int place, int areaNumber, int level, std::string_view nick, std::int64_t amount);

// The fill of a bar; 0 where the whole is none.
float ShareOf(std::int64_t part, std::int64_t whole);

}  // namespace stillpeak
