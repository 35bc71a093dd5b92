// Each character carries a table of luck values rolled once, so reloading a save cannot roll a try again.
// Most values are high; a few dozen low ones lie at random places.

#include <algorithm>
#include <utility>

#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "core/random.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

constexpr int kLeadingEntries = 8;
constexpr int kLeadingValue = 666;
constexpr int kRolledEntries = 1000;
constexpr int kLastIndex = 999;
constexpr int kIndexAfterWrap = 10;
constexpr int kCursorAfterWrap = 12;

// Half-open.
struct Range {
  int min;
  int end;
};

int Draw(Random& random, Range range) {
  return random.Int(range.min, range.end);
}

// Fifty different places in random order, denser near the start of the table.
std::vector<int> PlacesOfLowValues(Random& random) {
  constexpr std::pair<int, Range> kStrides[] = {{20, {1, 20}}, {10, {20, 30}}, {20, {30, 50}}};
  std::vector<int> places;
  int running = 12;
  for (const auto& [count, stride] : kStrides) {
    for (int i = 0; i < count; ++i) {
      running += Draw(random, stride);
      int place = running;
      if (running >= kLastIndex) {
        do {
          place = random.Int(1, kLastIndex + 1);
        } while (Contains(places, place));
      }
      places.push_back(place);
    }
  }
  for (int& place : places) std::swap(place, places[random.Int(0, static_cast<int>(places.size()))]);
  return places;
}

int LuckAt(const std::vector<int>& table, int index) {
  return index >= 0 && index < std::ssize(table) ? table[index] : kLeadingValue;
}

}  // namespace

void PlayerCopy::NewMethodFO(Random& random) {
  fo.assign(kLeadingEntries, kLeadingValue);
  for (int i = 0; i < kRolledEntries; ++i) fo.push_back(random.Int(502, 10000));

  // How many places, and their values.
  constexpr std::pair<Range, Range> kLowBands[] = {
      {{18, 22}, {0, 200}}, {{8, 12}, {200, 300}}, {{18, 22}, {300, 500}}};
  const std::vector<int> places = PlacesOfLowValues(random);
  auto place = places.begin();
  for (const auto& [count, values] : kLowBands) {
    for (int left = Draw(random, count); left > 0 && place != places.end(); --left) {
      fo[*place++] = Draw(random, values);
    }
  }
}

void PlayerCopy::InitStrong(Random& random) {
  NewMethodFO(random);
  loger.strongInit = 1;
}

int PlayerCopy::GetFO() {
  const int luck = LuckAt(fo, foindex);
  foindex = foindex >= kLastIndex ? kIndexAfterWrap : foindex + 1;
  return luck;
}

int PlayerCopy::GetFOFO(int fofo, std::string_view bID) {
  const int slot = std::clamp(fofo, 0, kSlotCount - 1);
  const auto next = [this](int& cursor, int offset) {
    if (cursor <= kLastIndex - offset) return LuckAt(fo, cursor++ + offset);
    cursor = kCursorAfterWrap;
    return LuckAt(fo, kIndexAfterWrap);
  };
  if (bID == item_id::kTianGangStone) return next(strongTG2[slot], 7 * slot);
  if (bID == item_id::kBlessingStone) return next(strongZF2[slot], 2 * slot);
  return next(strongIndex2[slot], slot);
}

}  // namespace stillpeak
