/*
 * Converts a record's JSON to and from the stored save that carries it; the two functions mirror
 * each other for each packing.
 */
#include "protocol/packing.hpp"

#include "core/blob.hpp"
#include "core/json.hpp"

namespace stillpeak {

PGSave PackRecord(Packing packing, std::string_view json) {
  if (packing == Packing::AsSave) return FromJson<PGSave>(json).value_or(PGSave());
  // Twice is built by recursion: the first blob goes into a PGSave, whose JSON is then packed once
  // more.
  PGSave packed{.playerData1 = EncryptionCode::CompressString1(json)};
  return packing == Packing::Once ? packed : PackRecord(Packing::Once, ToJson(packed));
}

std::optional<std::string> UnpackRecord(Packing packing, const PGSave& stored) {
  if (packing == Packing::AsSave) return ToJson(stored);
  if (stored.playerData1.empty()) return std::nullopt;
  std::optional<std::string> text = EncryptionCode::DecompressString1(stored.playerData1);
  // A failed outer blob ends here for both packings, so the inner save is parsed only from decoded
  // text.
  if (packing == Packing::Once || !text) return text;
  const auto inner = FromJson<PGSave>(*text);
  return inner ? UnpackRecord(Packing::Once, *inner) : std::nullopt;
}

}  // namespace stillpeak
