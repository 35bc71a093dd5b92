/*
 * Writes lists of records as '#'-separated JSON inside compressed blobs, and reads them back.
 * Decoding salvages what it can: a bad record is dropped and flagged, and only a blob that does
 * not decompress yields nothing. The encoder compresses the player at each save, but a list only
 * when it differs from the one remembered.
 */
#include "inventory/rules/save_blobs.hpp"

#include <utility>

#include "core/blob.hpp"
#include "core/json.hpp"
#include "core/player.hpp"

namespace stillpeak {
namespace {

constexpr char kSeparator = '#';
constexpr std::size_t kUsualRecordBytes = 600;
constexpr std::size_t kLongestScrap = 9;  // bytes; anything this short is no record and no loss
// More than the largest blob can hold of real records. A forged one of tiny records would exhaust the memory.
constexpr int kMostRecords = 1'000'000;

}  // namespace

template <class Record>
std::string ListText(const std::vector<Record>& records) {
  std::string text;
  text.reserve(records.size() * kUsualRecordBytes);
  for (const Record& record : records) {
    // A bare '#' inside a record's text would cut that record in two on decoding, so it has to be
    // escaped.
    AppendJson(text, record, HashSign::Escaped);
    text += kSeparator;
  }
  return text;
}

template <class Record>
std::optional<DecodedList<Record>> DecodeList(std::string_view blob) {
  const std::optional<std::string> text = EncryptionCode::DecompressString1(blob);
  if (!text) return std::nullopt;

  DecodedList<Record> list;
  int seen = 0;
  for (std::string_view rest = *text; !rest.empty();) {
    const std::string_view json = rest.substr(0, rest.find(kSeparator));
    // Steps over the record and its separator. The last record may have no separator, and the
    // minimum then keeps the step within the text.
    rest.remove_prefix(std::min(json.size() + 1, rest.size()));
    if (json.size() <= kLongestScrap) continue;
    if (++seen > kMostRecords) {
      list.lostRecords = true;
      break;
    }
    if (std::optional<Record> record = FromJson<Record>(json)) {
      list.records.push_back(std::move(*record));
    } else {
      list.lostRecords = true;
    }
  }
  return list;
}

// The template bodies live in this file, so a new record type needs its own instantiations here
// before other files can link to it.
template std::string ListText(const std::vector<Equipment2>&);
template std::string ListText(const std::vector<Item2>&);
template std::optional<DecodedList<Equipment2>> DecodeList(std::string_view);
template std::optional<DecodedList<Item2>> DecodeList(std::string_view);

template <class Record>
const std::string& SaveEncoder::Remembered<Record>::BlobOf(const std::vector<Record>& list) {
  // The test for an empty blob matters on the first save: an empty list would already equal the
  // empty remembered one and never be encoded.
  if (blob.empty() || list != records) {
    blob = EncryptionCode::CompressString1(ListText(list));
    records = list;
  }
  return blob;
}

SaveBlobs SaveEncoder::Encode(const PlayerCopy& player, const Bag& bag) {
  return {.player = EncryptionCode::CompressString1(ToJson(player)),
          .equipment = equipment_.BlobOf(bag.equipmentlist),
          .bag = items_.BlobOf(bag.itemlist)};
}

}  // namespace stillpeak
