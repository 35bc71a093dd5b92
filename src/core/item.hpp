#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace stillpeak {

// What a record holds in place of a digest until one has been computed.
inline constexpr char kNoDigest[] = "1";

// An item: a row of the catalogue, or a stack in the bag.
struct Item2 {
  std::int64_t Count() const { return count; }
  // Stores the count together with its digest.
  void SetCount(std::int64_t value);
  // False when the count was changed behind the game's back.
  bool CountMatchesDigest() const;

  bool operator==(const Item2&) const = default;

  std::string id;
  std::string nick;
  std::int64_t count = 0;              // change it through SetCount only
  std::string countCode2 = kNoDigest;  // digest of the count
  int LSprice = 0;                     // price in K coins
  int YBprice = 0;                     // these three prices are only carried along
  int MBprice = 0;
  int Goldprice = 0;
  int useLevel = 0;  // character level needed to use or buy it
  int quality = 0;   // 1 to 10, chooses the colour of the name
  std::string bigType;
  std::string smallType;
  std::string use;  // "1" when the bag offers to use it
  std::string introduce;
  std::string getAccess;  // where it can be had
  int useMax = 0;         // highest strengthen level at which a blessing stone works
  int att = 0;            // a gem's value, or another amount of the item's own
  bool lockItem = false;
  bool collcetion = false;  // marked as a collection item
  int shop = 0;             // 1 when the K-coin shop sells it
};

}  // namespace stillpeak
