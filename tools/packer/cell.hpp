#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packer/formulas.hpp"

namespace stillpeak::packer {

// A table cell: text with any number of "{formula}" and "{wordList[formula]}" in it.
class Cell {
 public:
  // `variables` names the counter of a repeated row; it is empty for a row written once.
  Cell(std::string_view source, const std::vector<std::string>& variables, const Formulas& formulas);

  std::string Render(double counter, bool wholeNumbers) const;

 private:
  struct Piece {
    std::string text;
    std::optional<Expression> formula{};
    const std::vector<std::string>* words = nullptr;
  };

  std::vector<Piece> pieces_;
};

// Plain decimal digits without an exponent, to at most six decimals.
std::string DecimalText(double value);

}  // namespace stillpeak::packer
