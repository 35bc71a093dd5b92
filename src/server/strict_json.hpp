#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json.hpp"

namespace stillpeak::server {

// Why `text` is not a JSON object whose values are of the same kinds as those under the same keys of
// `model`; nothing if it is one. Keys may be missing or unknown.
std::optional<std::string> ShapeFault(std::string_view text, std::string_view model);

// FromJson skips a value of the wrong kind, as suits a save. Here it makes the whole text unreadable,
// or an update would store blanks in its place.
template <class Record>
std::optional<Record> ReadStrictly(std::string_view text) {
  static const std::string model = ToJson(Record());
  // FromJson goes first because it bounds the memory that a text can claim.
  std::optional<Record> record = FromJson<Record>(text);
  if (record && ShapeFault(text, model)) record.reset();
  return record;
}

// For people to read and edit: an object's members one to a line, and so the entries of its lists.
// Any other text comes back as it is.
std::string Indented(std::string_view text);

}  // namespace stillpeak::server
