/*
 * Splits a table cell once and renders it for as many rows as needed. The constructor cuts the
 * source at each pair of braces into literal text and a parsed formula, and Render joins the
 * pieces in order, evaluating each formula with the row's counter. The pieces point into the
 * Formulas they were parsed with, so that object must outlive the cell.
 */
#include "packer/cell.hpp"

#include <cmath>

#include <fmt/core.h>

#include "packer/source_file.hpp"

namespace stillpeak::packer {
namespace {

// Counting starts at 0 and goes round, so a short list can name any number of rows.
const std::string& Pick(const std::vector<std::string>& words, double index) {
  if (index < 0) {
    throw SourceError(fmt::format("a word list has no entry {}", index));
  }
  // The cast drops the fraction: with 3 words, an index of 4.7 leaves 1.7 and picks entry 1.
  return words[static_cast<std::size_t>(std::fmod(index, static_cast<double>(words.size())))];
}

}  // namespace

Cell::Cell(std::string_view source, const std::vector<std::string>& variables, const Formulas& formulas) {
  for (std::size_t open = source.find('{'); open != std::string_view::npos; open = source.find('{')) {
    const std::size_t close = source.find('}', open);
    if (close == std::string_view::npos) {
      throw SourceError("'{' is never closed");
    }
    Piece piece{std::string(source.substr(0, open))};
    std::string_view formula = Trimmed(source.substr(open + 1, close - open - 1));
    // For "{names[n + 1]}" the words come from the list "names" and "n + 1" remains as the
    // formula.
    if (const std::size_t bracket = formula.find('[');
        bracket != std::string_view::npos && formula.ends_with(']')) {
      piece.words = &formulas.Words(std::string(formula.substr(0, bracket)));
      formula = formula.substr(bracket + 1, formula.size() - bracket - 2);
    }
    piece.formula = formulas.Parse(formula, variables);
    pieces_.push_back(std::move(piece));
    source.remove_prefix(close + 1);
  }
  // Text after the last brace becomes a piece without a formula, which Render copies as it is.
  if (!source.empty()) {
    pieces_.push_back({std::string(source)});
  }
}

std::string Cell::Render(double counter, bool wholeNumbers) const {
  std::string result;
  for (const Piece& piece : pieces_) {
    result += piece.text;
    if (!piece.formula) {
      continue;
    }
    // The address of the counter serves as an argument array of length one, so `variables` may
    // hold one name at most.
    const double value = piece.formula->Evaluate(&counter);
    if (!std::isfinite(value)) {
      throw SourceError("the formula has no finite value");
    }
    result += piece.words ? Pick(*piece.words, value) : DecimalText(wholeNumbers ? std::round(value) : value);
  }
  return result;
}

std::string DecimalText(double value) {
  // Nearly every value is whole, and integers are written many times faster.
  if (value == std::trunc(value) && std::abs(value) < 1e18) {
    // The bound of 1e18 keeps the value within the range of long long, where the cast is defined.
    return std::to_string(static_cast<long long>(value));
  }
  std::string text = fmt::format("{:.6f}", value);
  // 2.5 is formatted as "2.500000" and cut to "2.5"; 3.0000001 is cut to "3." and then loses its
  // point too.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) {
    text.pop_back();
  }
  return text;
}

}  // namespace stillpeak::packer
