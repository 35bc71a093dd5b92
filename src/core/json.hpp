#pragma once

#include <optional>
#include <string>
#include <string_view>

// The JSON form of records. Callers include only this header; the source file that gives a record its
// JSON form includes core/json_codec.hpp.

namespace stillpeak {

// Saved lists separate their records with '#', so there the character is written as \u0023.
enum class HashSign { Plain, Escaped };

// Appends one object with every field in the order of the record's field list. JSON has no NaN or
// infinity: they are written as 0 and as the largest finite value.
template <class Record>
void AppendJson(std::string& out, const Record& record, HashSign hashSign = HashSign::Plain);

// Overwrites the fields that the text holds. Unknown keys and values of the wrong kind are ignored and
// numbers are clamped to their field's range. False, with the record untouched, unless the text is one
// JSON object of sane size and depth.
template <class Record>
bool ReadJson(std::string_view text, Record& record);

template <class Record>
std::string ToJson(const Record& record, HashSign hashSign = HashSign::Plain) {
  std::string text;
  AppendJson(text, record, hashSign);
  return text;
}

template <class Record>
std::optional<Record> FromJson(std::string_view text) {
  std::optional<Record> record(std::in_place);
  if (!ReadJson(text, *record)) record.reset();
  return record;
}

}  // namespace stillpeak
