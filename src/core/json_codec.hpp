#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include "core/json.hpp"

// Gives records their JSON form. Include it in one source file per family of records:
//
//   namespace stillpeak {
//   BOOST_DESCRIBE_STRUCT(Entry, (), (id, nick))
//   BOOST_DESCRIBE_STRUCT(Board, (), (day, entries))
//   STILLPEAK_JSON(Board);
//   }
//
// A field is a bool, int, int64_t, float, double, string, described record, or a vector, array or
// optional of these. The field lists of the player's sub-records are in core/record_fields.hpp.

// Defines ToJson, FromJson, AppendJson and ReadJson for a described record; use in namespace stillpeak.
#define STILLPEAK_JSON(Record)                                     \
  template void AppendJson(std::string&, const Record&, HashSign); \
  template bool ReadJson(std::string_view, Record&)

namespace boost::json {
class value;
}

namespace stillpeak::json {

using Value = boost::json::value;

struct Output {
  std::string& text;
  HashSign hashSign;
};

struct Field {
  std::string_view name;
  void (*write)(Output& out, const void* record);
  void (*read)(const Value& value, void* record);
};
using Fields = std::span<const Field>;

void Write(Output& out, bool value);
void Write(Output& out, int value);
void Write(Output& out, std::int64_t value);
void Write(Output& out, float value);
void Write(Output& out, double value);
void Write(Output& out, const std::string& value);
void WriteObject(Output& out, Fields fields, const void* record);

void Read(const Value& value, bool& field);
void Read(const Value& value, int& field);
void Read(const Value& value, std::int64_t& field);
void Read(const Value& value, float& field);
void Read(const Value& value, double& field);
void Read(const Value& value, std::string& field);
void ReadObject(const Value& value, Fields fields, void* record);
bool ReadDocument(std::string_view text, Fields fields, void* record);

bool IsNull(const Value& value);
// Empty when the value is not an array.
std::optional<std::size_t> ArraySize(const Value& value);
const Value& Element(const Value& array, std::size_t index);

template <class Record>
Fields FieldsOf();

template <class Record>
void Write(Output& out, const Record& record) {
  WriteObject(out, FieldsOf<Record>(), &record);
}

template <class Record>
void Read(const Value& value, Record& record) {
  ReadObject(value, FieldsOf<Record>(), &record);
}

// The calls on elements below find every overload of this namespace through their Output argument.
template <class List>
void WriteList(Output& out, const List& list) {
  out.text += '[';
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out.text += ',';
    Write(out, list[i]);
  }
  out.text += ']';
}

template <class T>
void Write(Output& out, const std::vector<T>& list) {
  WriteList(out, list);
}

template <class T, std::size_t N>
void Write(Output& out, const std::array<T, N>& list) {
  WriteList(out, list);
}

template <class T>
void Write(Output& out, const std::optional<T>& field) {
  if (field) return Write(out, *field);
  out.text += "null";
}

template <class T>
void Read(const Value& value, std::vector<T>& list) {
  const auto size = ArraySize(value);
  if (!size) return;
  list.clear();
  list.reserve(*size);
  for (std::size_t i = 0; i < *size; ++i) {
    T element{};
    Read(Element(value, i), element);
    list.push_back(std::move(element));
  }
}

// A list that is too short leaves the remaining entries at their defaults.
template <class T, std::size_t N>
void Read(const Value& value, std::array<T, N>& list) {
  const std::size_t size = ArraySize(value).value_or(0);
  for (std::size_t i = 0; i < size && i < N; ++i) Read(Element(value, i), list[i]);
}

template <class T>
void Read(const Value& value, std::optional<T>& field) {
  if (IsNull(value)) return field.reset();
  Read(value, field.emplace());
}

template <class Record>
using Members =
    boost::describe::describe_members<Record, boost::describe::mod_public | boost::describe::mod_inherited>;

// A description holds at most 52 members. A wider record describes its fields in runs, each on an empty
// struct derived from the record, and specialises this to join the runs.
template <class Record>
struct FieldList {
  using Type = Members<Record>;
};

template <class Record, template <class...> class List, class... Member>
constexpr std::array<Field, sizeof...(Member)> MakeFields(List<Member...>) {
  return {Field{Member::name,
                [](Output& out, const void* record) {
                  Write(out, static_cast<const Record*>(record)->*Member::pointer);
                },
                [](const Value& value, void* record) {
                  Read(value, static_cast<Record*>(record)->*Member::pointer);
                }}...};
}

template <class Record>
Fields FieldsOf() {
  static constexpr auto kFields = MakeFields<Record>(typename FieldList<Record>::Type{});
  return kFields;
}

}  // namespace stillpeak::json

namespace stillpeak {

template <class Record>
void AppendJson(std::string& out, const Record& record, HashSign hashSign) {
  json::Output output{out, hashSign};
  json::Write(output, record);
}

template <class Record>
bool ReadJson(std::string_view text, Record& record) {
  return json::ReadDocument(text, json::FieldsOf<Record>(), &record);
}

}  // namespace stillpeak
