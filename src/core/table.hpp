#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stillpeak {

// One row of a table: fields separated by '^', counted from 0. It lives as long as its table.
class Row {
 public:
  Row() = default;
  explicit Row(std::string_view text) : text_(text) {}

  int FieldCount() const;
  // A field that is missing reads as empty; one that is no such number reads as 0.
  std::string_view View(int column) const;
  std::string Text(int column) const { return std::string(View(column)); }
  int Int(int column) const;
  std::int64_t Int64(int column) const;
  float Float(int column) const;

 private:
  std::string_view text_;
};

// A configuration table: rows separated by '&', counted from 0. Copies share the text.
class Table {
 public:
  Table() = default;
  explicit Table(std::string text);

  // Counts every row, blank ones too.
  int Size() const { return static_cast<int>(rows_.size()); }
  // The index of the last row that is not blank, or -1: the top level of a table indexed by level.
  int LastIndex() const { return lastIndex_; }
  bool HasRow(std::int64_t index) const { return index >= 0 && index <= lastIndex_; }
  // An index beyond either end gives the row at that end.
  Row operator[](std::int64_t index) const;

  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  std::shared_ptr<const std::string> text_;
  std::vector<Row> rows_;
  int lastIndex_ = -1;
};

}  // namespace stillpeak
