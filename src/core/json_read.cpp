/*
 * Parses text with Boost.JSON and copies the document into records through their field tables.
 * ReadDocument checks size, syntax and the outer object before anything is written. ReadObject
 * then looks up each field by name and calls its reader, which ends in a Read overload or, for a
 * nested record, back in ReadObject. An overload here that meets a wrong kind leaves its field as
 * it was.
 */
#include <algorithm>
#include <limits>

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include "core/json_codec.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"

namespace stillpeak::json {
namespace {

constexpr std::size_t kMaxDepth = 32;
// Two bytes of text can stand for a whole record, so the number of values bounds the memory needed.
constexpr std::ptrdiff_t kMaxValues = 1'000'000;

std::optional<std::int64_t> AsInteger(const Value& value) {
  if (value.is_int64()) return value.get_int64();
  // The parser yields uint64 only for integers beyond int64, so the largest int64 is the clamped
  // value.
  if (value.is_uint64()) return std::numeric_limits<std::int64_t>::max();
  if (value.is_double()) return ToInt64(value.get_double());
  if (value.is_string()) return ParseInt64(value.get_string());
  return std::nullopt;
}

template <class Real>
void ReadReal(const Value& value, Real& field) {
  constexpr double kLargest = std::numeric_limits<Real>::max();
  if (!value.is_number()) return;
  const auto number = value.to_number<double>();
  // Only NaN differs from itself. Clamping before the cast keeps it in range: 1e300 read into a
  // float becomes the largest float.
  field = number == number ? static_cast<Real>(std::clamp(number, -kLargest, kLargest)) : 0;
}

}  // namespace

void Read(const Value& value, bool& field) {
  if (value.is_bool()) field = value.get_bool();
}

void Read(const Value& value, int& field) {
  if (const auto number = AsInteger(value)) field = ToInt(*number);
}

void Read(const Value& value, std::int64_t& field) {
  field = AsInteger(value).value_or(field);
}

void Read(const Value& value, float& field) {
  ReadReal(value, field);
}

void Read(const Value& value, double& field) {
  ReadReal(value, field);
}

void Read(const Value& value, std::string& field) {
  if (value.is_string()) field = ToValidUtf8(std::string(value.get_string()));
  // Text stored as a bare integer, such as 50101, is taken as its decimal digits.
  if (value.is_int64()) field = std::to_string(value.get_int64());
}

void ReadObject(const Value& value, Fields fields, void* record) {
  if (!value.is_object()) return;
  for (const Field& field : fields) {
    if (const Value* member = value.get_object().if_contains(field.name)) field.read(*member, record);
  }
}

bool ReadDocument(std::string_view text, Fields fields, void* record) {
  // Commas separate values, so counting them bounds the document before parsing. A text of at most
  // a million bytes cannot exceed the limit and skips the count.
  if (std::ssize(text) > kMaxValues && std::ranges::count(text, ',') > kMaxValues) return false;
  boost::json::parse_options options;
  options.max_depth = kMaxDepth;
  // Malformed bytes get past the parser; the string overload of Read passes them through
  // ToValidUtf8.
  options.allow_invalid_utf8 = true;
  unsigned char scratch[4096];
  // The document's values live in this resource, so it and its buffer must be declared first to
  // outlive them.
  boost::json::monotonic_resource memory(scratch, sizeof scratch);
  boost::json::error_code error;
  const Value document = boost::json::parse(text, error, &memory, options);
  if (error || !document.is_object()) return false;
  ReadObject(document, fields, record);
  return true;
}

bool IsNull(const Value& value) {
  return value.is_null();
}

std::optional<std::size_t> ArraySize(const Value& value) {
  if (!value.is_array()) return std::nullopt;
  return value.get_array().size();
}

const Value& Element(const Value& array, std::size_t index) {
  return array.get_array()[index];
}

}  // namespace stillpeak::json
