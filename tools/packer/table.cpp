/*
 * Turns one table source into packed strings. The lines are cut into bracketed sections; a
 * resource section lists the columns, and the rows sections directly after it supply the data.
 * PackTables makes one TableBuilder per resource section, feeds it those rows sections in order,
 * then calls Finish once. Sections refer to the source lines without copying them, so the lines
 * must outlive both sections and builders.
 */
#include "packer/table.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/core.h>

#include "packer/cell.hpp"
#include "packer/source_file.hpp"

namespace stillpeak::packer {
namespace {

constexpr std::string_view kResourceTag = "[resource ";
constexpr std::string_view kRowsTag = "[rows";
// Keeps both bounds within int, so neither the casts nor the final increment of the counter can
// overflow.
constexpr double kLargestCounter = 1e6;

// A line in square brackets and the lines up to the next one.
struct Section {
  const SourceLine& tag;
  std::span<const SourceLine> body;

  // The tag must start with the opening and end in a bracket: "[rows n = 1..3]" gives "n = 1..3",
  // and "[rows]" gives an empty view.
  std::string_view Argument(std::string_view opening) const {
    return Trimmed(std::string_view(tag.text).substr(opening.size(), tag.text.size() - opening.size() - 1));
  }
};

// The "name = first..last" of a rows section; without one, each row is written once.
struct Repeat {
  std::vector<std::string> variables;
  int first = 0;
  int last = 0;
};

std::vector<Section> SplitSections(std::span<const SourceLine> lines) {
  const auto isTag = [](const SourceLine& line) {
    return line.text.starts_with('[') && line.text.ends_with(']');
  };
  std::vector<Section> sections;
  for (auto start = lines.begin(); start != lines.end();) {
    // The search starts one line on, so the very first line becomes a tag even without brackets;
    // PackTables rejects it later.
    const auto next = std::find_if(start + 1, lines.end(), isTag);
    sections.push_back({*start, {start + 1, next}});
    start = next;
  }
  return sections;
}

Repeat ParseRepeat(std::string_view text, const Formulas& formulas) {
  if (text.empty()) {
    return {};
  }
  const std::size_t equals = text.find('=');
  const std::size_t dots = text.find("..");
  // A missing '=' yields npos, which is greater than any position of the dots, so the second test
  // catches that too.
  if (dots == std::string_view::npos || equals > dots) {
    throw SourceError("expected [rows name = first..last]");
  }
  const double first = formulas.Parse(text.substr(equals + 1, dots - equals - 1), {}).Evaluate(nullptr);
  const double last = formulas.Parse(text.substr(dots + 2), {}).Evaluate(nullptr);
  // Stated as a negated range so that NaN, which fails every comparison, is refused as well.
  if (!(0 <= first && first <= last && last <= kLargestCounter)) {
    throw SourceError(fmt::format("cannot count from {} to {}", first, last));
  }
  return {{std::string(Trimmed(text.substr(0, equals)))}, static_cast<int>(first), static_cast<int>(last)};
}

class TableBuilder {
 public:
  TableBuilder(const Section& declaration, const Formulas& formulas, const ItemIds& items)
      : declaration_(declaration), formulas_(formulas), items_(items) {
    for (const SourceLine& line : declaration.body) {
      Within(line.place, [&] { columns_.emplace_back(line.text); });
    }
  }

  void AddRows(const Section& rows) {
    const Repeat repeat =
        Within(rows.tag.place, [&] { return ParseRepeat(rows.Argument(kRowsTag), formulas_); });
    if (rows.body.empty()) {
      // With no headings or cells, every column must have a default; "[rows n = 1..3]" alone then
      // writes three rows.
      Within(rows.tag.place, [&] { AddRow({}, {}, repeat); });
      return;
    }
    const std::vector<std::string> headings = SplitTrimmed(rows.body.front().text, '|');
    Within(rows.body.front().place, [&] { CheckHeadings(headings); });
    for (const SourceLine& line : rows.body.subspan(1)) {
      Within(line.place, [&] { AddRow(headings, SplitTrimmed(line.text, '|'), repeat); });
    }
  }

  PackedTable Finish() {
    // Text grows only inside the loop over columns, so text that is not empty also proves that
    // columns_.front() exists.
    if (text_.empty()) {
      throw SourceError(declaration_.tag.place + ": the table is empty");
    }
    // Drops the '&' after the last row, leaving it purely a separator.
    text_.pop_back();
    return {std::string(declaration_.Argument(kResourceTag)), declaration_.tag.place, text_,
            columns_.front().Keys()};
  }

 private:
  // Cells looks up headings by column, so a misspelt one would pass unnoticed there if the column
  // had a default.
  void CheckHeadings(const std::vector<std::string>& headings) const {
    for (const std::string& heading : headings) {
      if (std::ranges::find(columns_, heading, &Column::Name) == columns_.end()) {
        throw SourceError(fmt::format("unknown column \"{}\"", heading));
      }
    }
  }

  // Returns cells in column order, whatever the order of the headings, which lets AddRow pair them
  // by index.
  std::vector<Cell> Cells(const std::vector<std::string>& headings, const std::vector<std::string>& written,
                          const Repeat& repeat) const {
    if (written.size() != headings.size()) {
      throw SourceError(fmt::format("{} cells under {} headings", written.size(), headings.size()));
    }
    std::vector<Cell> cells;
    for (const Column& column : columns_) {
      const auto index =
          static_cast<std::size_t>(std::ranges::find(headings, column.Name()) - headings.begin());
      // An index equal to the size means no heading names this column. A blank cell under a
      // heading does not fall back to the default.
      if (index == headings.size() && !column.Default()) {
        throw SourceError(fmt::format("column \"{}\" is missing", column.Name()));
      }
      const std::string& source = index < headings.size() ? written[index] : *column.Default();
      Within(fmt::format("column \"{}\"", column.Name()),
             [&] { cells.emplace_back(source, repeat.variables, formulas_); });
    }
    return cells;
  }

  // Parses the cells once, then renders them for each counter value, both ends included. A line is
  // fully repeated before the next: lines A and B over 1..2 give A1, A2, B1, B2.
  void AddRow(const std::vector<std::string>& headings, const std::vector<std::string>& written,
              const Repeat& repeat) {
    const std::vector<Cell> cells = Cells(headings, written, repeat);
    for (int counter = repeat.first; counter <= repeat.last; ++counter) {
      for (std::size_t i = 0; i < cells.size(); ++i) {
        Column& column = columns_[i];
        try {
          text_ += column.Accept(cells[i].Render(counter, column.HoldsWholeNumbers()), items_);
        } catch (const SourceError& error) {
          const std::string row =
              repeat.variables.empty() ? "" : fmt::format("{} = {}: ", repeat.variables[0], counter);
          throw SourceError(fmt::format("{}column \"{}\": {}", row, column.Name(), error.what()));
        }
        // Two columns and two rows give "a^1&b^2&" before Finish trims it.
        text_ += i + 1 < cells.size() ? '^' : '&';
      }
    }
  }

  const Section& declaration_;
  const Formulas& formulas_;
  const ItemIds& items_;
  std::vector<Column> columns_;
  std::string text_;
};

}  // namespace

std::vector<PackedTable> PackTables(const std::filesystem::path& file, const Formulas& formulas,
                                    const ItemIds& items) {
  const std::vector<SourceLine> lines = ReadSourceLines(file);
  const std::vector<Section> sections = SplitSections(lines);
  std::vector<PackedTable> tables;
  for (auto section = sections.begin(); section != sections.end();) {
    // The bracket test matters for the first section; later tags have already passed isTag.
    if (!section->tag.text.starts_with(kResourceTag) || !section->tag.text.ends_with(']')) {
      throw SourceError(section->tag.place + ": expected [resource PATH]");
    }
    TableBuilder builder(*section, formulas, items);
    // Stops at the first tag that is not a rows tag, which the outer loop then requires to be a
    // resource.
    for (++section; section != sections.end() && section->tag.text.starts_with(kRowsTag); ++section) {
      builder.AddRows(*section);
    }
    tables.push_back(builder.Finish());
  }
  return tables;
}

}  // namespace stillpeak::packer
