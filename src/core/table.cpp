/*
 * Splits a table's text into rows once, and parses a field anew on each read. The rows are views
 * into text held by a shared pointer, so they stay valid in copies of the table.
 */
#include "core/table.hpp"

#include <algorithm>

#include "core/text.hpp"

namespace stillpeak {
namespace {

constexpr char kRowSeparator = '&';
constexpr char kFieldSeparator = '^';

}  // namespace

int Row::FieldCount() const {
  return static_cast<int>(std::ranges::count(text_, kFieldSeparator)) + 1;
}

std::string_view Row::View(int column) const {
  std::string_view rest = text_;
  for (; column > 0; --column) {
    const std::size_t separator = rest.find(kFieldSeparator);
    if (separator == std::string_view::npos) return {};
    rest.remove_prefix(separator + 1);
  }
  return rest.substr(0, rest.find(kFieldSeparator));
}

int Row::Int(int column) const {
  return ParseInt(View(column)).value_or(0);
}

std::int64_t Row::Int64(int column) const {
  return ParseInt64(View(column)).value_or(0);
}

float Row::Float(int column) const {
  return ParseFloat(View(column)).value_or(0);
}

Table::Table(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {
  for (const std::string_view row : SplitViews(*text_, kRowSeparator)) {
    // Size() is the index this row is about to get. "a&b& " gives three rows but a last index of
    // 1.
    if (!Trim(row).empty()) lastIndex_ = Size();
    rows_.emplace_back(row);
  }
}

Row Table::operator[](std::int64_t index) const {
  // Without this test, a table of blank rows would clamp to an upper bound of -1.
  return lastIndex_ < 0 ? Row() : rows_[std::clamp<std::int64_t>(index, 0, lastIndex_)];
}

}  // namespace stillpeak
