/*
 * Checks the values of a table column against its declared type and returns the text to store.
 * Most types only validate, but a key column remembers its values and a total column adds them up.
 * Accept therefore changes the column and must see each row's value once, in row order.
 */
#include "packer/column.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include <fmt/core.h>

#include "packer/cell.hpp"
#include "packer/source_file.hpp"

namespace stillpeak::packer {
namespace {

// Cuts the first word off `text` and leaves the trimmed remainder there, so that repeated calls
// read one word after another.
std::string TakeWord(std::string_view& text) {
  const std::string word(text.substr(0, text.find_first_of(" \t")));
  text = Trimmed(text.substr(word.size()));
  return word;
}

template <class Integer>
void RequireWhole(const std::string& value) {
  Integer number = 0;
  const char* last = value.data() + value.size();
  const auto [end, error] = std::from_chars(value.data(), last, number);
  // std::from_chars stops without an error at the first character it can't use, so "12x" is
  // refused only by comparing the end.
  if (error != std::errc{} || end != last) {
    throw SourceError(fmt::format("\"{}\" is not a whole number of {} bits", value, sizeof(Integer) * 8));
  }
}

double RequireFloat(const std::string& value) {
  double number = 0;
  const char* last = value.data() + value.size();
  const auto [end, error] = std::from_chars(value.data(), last, number, std::chars_format::fixed);
  // The negated comparison also refuses NaN, for which a plain "greater than" test would be false.
  // The fixed format stops at an exponent, so "1e5" fails on its end.
  if (error != std::errc{} || end != last || !(std::abs(number) <= std::numeric_limits<float>::max())) {
    throw SourceError(fmt::format("\"{}\" is not a finite single-precision number", value));
  }
  return number;
}

}  // namespace

// Taking the name shortens `declaration`, so the body goes on at the type: "level int 0" gives
// "level", then "int", then the default "0".
Column::Column(std::string_view declaration) : name_(TakeWord(declaration)) {
  static const std::map<std::string, Type> kTypes = {
      {"key", Type::kKey},     {"int", Type::kInt},   {"long", Type::kLong}, {"float", Type::kFloat},
      {"total", Type::kTotal}, {"item", Type::kItem}, {"text", Type::kText},
  };
  const std::string type = TakeWord(declaration);
  if (!kTypes.contains(type)) {
    throw SourceError(fmt::format("column \"{}\" has the unknown type \"{}\"", name_, type));
  }
  type_ = kTypes.at(type);
  // The default is all that remains, inner blanks included. Without one, default_ stays unset,
  // which differs from an empty text.
  if (!declaration.empty()) {
    default_ = declaration;
  }
}

bool Column::HoldsWholeNumbers() const {
  return type_ != Type::kFloat && type_ != Type::kTotal && type_ != Type::kText;
}

std::string Column::Accept(std::string value, const ItemIds& items) {
  switch (type_) {
    case Type::kInt: RequireWhole<std::int32_t>(value); break;
    case Type::kLong: RequireWhole<std::int64_t>(value); break;
    case Type::kFloat: RequireFloat(value); break;
    // The field is the running sum, not the value: 1.5, 2 and 0.5 become "1.5", "3.5" and "4".
    case Type::kTotal: total_ += RequireFloat(value); return DecimalText(total_);
    case Type::kKey:
      RequireWhole<std::int32_t>(value);
      if (!keys_.insert(value).second) {
        throw SourceError(fmt::format("{} is used twice", value));
      }
      break;
    case Type::kItem:
      // "0" passes without being a known id; other values must match an id character for
      // character.
      if (value != "0" && !items.contains(value)) {
        throw SourceError(fmt::format("unknown item id \"{}\"", value));
      }
      break;
    case Type::kText:
      if (value.find_first_of("&^") != std::string::npos) {
        throw SourceError(fmt::format("\"{}\" contains a separator, '&' or '^'", value));
      }
      break;
  }
  return value;
}

}  // namespace stillpeak::packer
