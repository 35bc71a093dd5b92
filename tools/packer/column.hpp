#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace stillpeak::packer {

using ItemIds = std::set<std::string>;

// One column of a table. It sees every value in row order and refuses those that are not of its type.
class Column {
 public:
  // From "name type" or "name type default-cell".
  explicit Column(std::string_view declaration);

  const std::string& Name() const { return name_; }
  // The cell of the rows that leave this column out.
  const std::optional<std::string>& Default() const { return default_; }
  bool HoldsWholeNumbers() const;
  // What a key column has held so far.
  const std::set<std::string>& Keys() const { return keys_; }

  // The field that the game will read for `value`.
  std::string Accept(std::string value, const ItemIds& items);

 private:
  enum class Type { kKey, kInt, kLong, kFloat, kTotal, kItem, kText };

  std::string name_;
  Type type_ = Type::kText;
  std::optional<std::string> default_;
  std::set<std::string> keys_;
  double total_ = 0;
};

}  // namespace stillpeak::packer
