#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/rules/bag.hpp"

namespace stillpeak {

struct SaveBlobs {
  std::string player;
  std::string equipment;
  std::string bag;
};

// The text of a list's blob: each record's JSON, followed by '#'.
template <class Record>
std::string ListText(const std::vector<Record>& records);

template <class Record>
struct DecodedList {
  std::vector<Record> records;
  bool lostRecords = false;  // some part of the text was no record
};

// Nothing when the blob itself is damaged.
template <class Record>
std::optional<DecodedList<Record>> DecodeList(std::string_view blob);

// Turns the game into its three blobs. Compressing is by far the dearest part of a save and comparing
// is cheap, so it remembers each list and reuses the blob of one that has not changed.
class SaveEncoder {
 public:
  SaveBlobs Encode(const PlayerCopy& player, const Bag& bag);

 private:
  template <class Record>
  struct Remembered {
    const std::string& BlobOf(const std::vector<Record>& list);

    std::vector<Record> records;
    std::string blob;  // empty until the first save
  };

  Remembered<Equipment2> equipment_;
  Remembered<Item2> items_;
};

}  // namespace stillpeak
