/*
 * Collects the named formulas and word lists of the content and looks them up for the parser and
 * the cells. Read joins the lines of each statement, and Define parses it at once and stores it
 * under its name. The order of statements, and of the files read, therefore decides which names a
 * formula can use.
 */
#include "packer/formulas.hpp"

#include <fmt/core.h>

#include "packer/source_file.hpp"

namespace stillpeak::packer {
namespace {

// The comma-separated pieces between the first and the last character of `text`.
std::vector<std::string> Enclosed(std::string_view text, char closer) {
  if (!text.ends_with(closer)) {
    throw SourceError(fmt::format("expected '{}' after \"{}\"", closer, text));
  }
  // The caller has already seen the opening character. "[]" gives one empty word, not an empty
  // list, so Cell's Pick has no division by zero.
  return SplitTrimmed(text.substr(1, text.size() - 2), ',');
}

}  // namespace

void Formulas::Read(const std::filesystem::path& file) {
  std::vector<SourceLine> statements;
  for (const SourceLine& line : ReadSourceLines(file)) {
    // An indented line continues the statement before it, whose place is kept, so a fault is
    // reported at the statement's first line.
    if (line.indented && !statements.empty()) {
      statements.back().text += " " + line.text;
    } else {
      statements.push_back(line);
    }
  }
  for (const SourceLine& statement : statements) {
    Within(statement.place, [&] { Define(statement.text); });
  }
}

void Formulas::Define(std::string_view statement) {
  const std::size_t equals = statement.find('=');
  if (equals == std::string_view::npos) {
    throw SourceError("expected \"name = ...\"");
  }
  const std::string_view head = Trimmed(statement.substr(0, equals));
  const std::string_view body = Trimmed(statement.substr(equals + 1));
  // In "cost(level) = level * 2" the name is "cost", and "(level)" remains of the head for the
  // parameters.
  const std::string name(head.substr(0, head.find('(')));
  if (formulas_.contains(name) || words_.contains(name)) {
    throw SourceError(fmt::format("\"{}\" is defined twice", name));
  }
  if (body.starts_with('[')) {
    words_.emplace(name, Enclosed(body, ']'));
    return;
  }
  std::vector<std::string> parameters;
  if (name.size() < head.size()) {
    parameters = Enclosed(head.substr(name.size()), ')');
  }
  if (parameters.size() > Expression::kMaxArguments) {
    throw SourceError(fmt::format("a formula takes at most {} parameters", Expression::kMaxArguments));
  }
  // The body is parsed before the name is stored, so a formula that uses itself fails with an
  // unknown name and evaluation can't recurse endlessly.
  formulas_.emplace(name, Definition{parameters.size(), Parse(body, parameters)});
}

const Formulas::Definition& Formulas::Formula(const std::string& name) const {
  const auto found = formulas_.find(name);
  if (found == formulas_.end()) {
    throw SourceError(fmt::format("unknown name \"{}\"", name));
  }
  return found->second;
}

const std::vector<std::string>& Formulas::Words(const std::string& name) const {
  const auto found = words_.find(name);
  if (found == words_.end()) {
    throw SourceError(fmt::format("unknown word list \"{}\"", name));
  }
  return found->second;
}

}  // namespace stillpeak::packer
