#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/wire.hpp"

namespace stillpeak {

// How a shared record's JSON is kept in its storage account's stored fields.
enum class Packing {
  Once,    // playerData1 is its blob
  Twice,   // playerData1 is the blob of a PGSave whose playerData1 is its blob
  AsSave,  // the record is the PGSave itself
};

PGSave PackRecord(Packing packing, std::string_view json);
// The record's JSON text; nothing when a blob does not decode.
std::optional<std::string> UnpackRecord(Packing packing, const PGSave& stored);

}  // namespace stillpeak
