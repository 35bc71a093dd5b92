/*
 * Turns a line of text into a call on the driver, and the outcome into a line of JSON. SplitWords
 * cuts the line, and CarryOut looks the first word up in kCommands, checks the number of arguments
 * and runs the entry. AnswerCommand wraps the value, or the message of a standard exception, so a
 * failed command still gets an answer. CommandHelp is built from the same table, so a new entry
 * there is both understood and listed.
 */
#include "drive/commands.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <fmt/core.h>

namespace stillpeak {
namespace {

using Words = std::vector<std::string>;

// The carriage return is here so that a line ending in CR LF leaves no stray character on its last
// word.
constexpr std::string_view kSpace = " \t\r";

// Invalid UTF-8 would make the whole answer unreadable, so such a text loses all but its ASCII.
std::string Json(const std::string& text) {
  // The text is parsed back only to find out whether it is valid. Replacement goes byte by byte: a
  // three-byte character next to one bad byte becomes four question marks.
  std::string json = boost::json::serialize(boost::json::string_view(text));
  boost::json::error_code error;
  boost::json::parse(json, error);
  if (error)
    std::ranges::replace_if(
        json, [](unsigned char byte) { return byte >= 0x80; }, '?');
  return json;
}

std::string Json(const Words& texts) {
  std::string list;
  for (const std::string& text : texts) list += (list.empty() ? "" : ",") + Json(text);
  return "[" + list + "]";
}

float AsFloat(double number) {
  // Converting a double beyond the range of float is undefined, so the number is clamped first.
  // Number has already refused NaN, which a clamp would let through.
  return static_cast<float>(std::clamp(number, -1e30, 1e30));
}

double Number(const std::string& word) {
  double number = 0;
  // The whole word must be used up: "12x" stops at the x and is refused. The words "inf" and "nan"
  // do parse, hence the test for a finite number.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
    throw DriverError(fmt::format("\"{}\" is not a number", word));
  }
  return number;
}

// An entry sets either act or ask. CarryOut tries ask first and otherwise calls act without a
// check, so one of them must be there.
struct Command {
  std::string_view name;
  std::string_view arguments;
  std::string_view purpose;
  void (*act)(Driver&, const Words&) = nullptr;
  std::string (*ask)(Driver&, const Words&) = nullptr;  // gives JSON

  // Counts the gaps between the arguments: one space makes two. The names in the table must
  // therefore hold no spaces themselves.
  std::size_t ArgumentCount() const { return arguments.empty() ? 0 : std::ranges::count(arguments, ' ') + 1; }
};

// clang-format off
constexpr Command kCommands[] = {
    {"click", "\"PATH\"", "presses a control, scrolling to it first",
     [](Driver& game, const Words& words) { game.Click(words[0]); }},
    {"type", "\"PATH\" \"TEXT\"", "replaces an input's text",
     [](Driver& game, const Words& words) { game.Type(words[0], words[1]); }},
    {"slide", "\"PATH\" VALUE", "sets a slider",
     [](Driver& game, const Words& words) { game.Slide(words[0], AsFloat(Number(words[1]))); }},
    {"key", "LETTER", "presses a key from a to z",
     [](Driver& game, const Words& words) { game.Key(words[0].size() == 1 ? words[0][0] : '\0'); }},
    {"wait", "SECONDS", "moves time on",
     [](Driver& game, const Words& words) { game.Wait(Number(words[0])); }},
    {"sure", "", "presses the top dialog's confirm button",
     [](Driver& game, const Words&) { game.Sure(); }},
    {"dismiss", "", "closes every dialog",
     [](Driver& game, const Words&) { game.Dismiss(); }},
    {"shot", "\"FILE\"", "writes a PNG of the canvas",
     [](Driver& game, const Words& words) { game.Shot(words[0]); }},
    {"text", "\"PATH\"", "a node's text, or the first below it", nullptr,
     [](Driver& game, const Words& words) { return Json(game.Text(words[0])); }},
    {"shown", "\"PATH\"", "whether a node is active with all its parents", nullptr,
     [](Driver& game, const Words& words) { return fmt::format("{}", game.Shown(words[0])); }},
    {"tips", "", "the texts of the open dialogs, oldest first", nullptr,
     [](Driver& game, const Words&) { return Json(game.Tips()); }},
    {"log", "", "the rows of the main log", nullptr,
     [](Driver& game, const Words&) { return Json(game.Log()); }},
    {"player", "", "the live player record", nullptr,
     [](Driver& game, const Words&) { return game.PlayerJson(); }},
    {"bag", "", "the items and the equipment in the bag", nullptr,
     [](Driver& game, const Words&) { return game.BagJson(); }},
    {"controls", "", "the paths of the controls that a press can reach", nullptr,
     [](Driver& game, const Words&) { return Json(game.Controls()); }},
    {"blemishes", "", "what spills, overflows or lacks a glyph on the screen", nullptr,
     [](Driver& game, const Words&) { return Json(game.Blemishes()); }},
};
// clang-format on

// Takes the quoted word that `line` starts with.
std::string TakeQuoted(std::string_view& line) {
  // Starts behind the opening quote and looks for the closing one, skipping two characters at a
  // backslash. In "a\"b" the index goes 1, 2, 4, 5, so the escaped quote at 3 does not end the
  // word.
  std::size_t end = 1;
  while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
  boost::json::error_code error;
  boost::json::parse_options options;
  options.allow_invalid_utf8 = true;
  const boost::json::value word = boost::json::parse(line.substr(0, end + 1), error, {}, options);
  // An unclosed quote fails here too, so the prefix removed below is sure to lie within the line.
  if (error) throw DriverError("a quoted argument must be a JSON string");
  line.remove_prefix(end + 1);
  return std::string(word.get_string());
}

Words SplitWords(std::string_view line) {
  Words words;
  while (line.find_first_not_of(kSpace) != line.npos) {
    line.remove_prefix(line.find_first_not_of(kSpace));
    if (line.front() == '"') {
      words.push_back(TakeQuoted(line));
    } else {
      // The word is copied into the list before the view moves on by its length. Without a further
      // space, the rest of the line is the word.
      line.remove_prefix(words.emplace_back(line.substr(0, line.find_first_of(kSpace))).size());
    }
  }
  return words;
}

std::string CarryOut(Driver& driver, Words words) {
  if (words.empty()) throw DriverError("the line holds no command");
  const auto command = std::ranges::find(kCommands, words.front(), &Command::name);
  if (command == std::end(kCommands)) throw DriverError(fmt::format("unknown command \"{}\"", words.front()));
  words.erase(words.begin());
  // This check lets the functions in the table index their words freely: slide with a path alone
  // stops here, before anything reads words[1].
  if (words.size() != command->ArgumentCount()) {
    throw DriverError(fmt::format("usage: {} {}", command->name, command->arguments));
  }
  if (command->ask) return command->ask(driver, words);
  command->act(driver, words);
  return "null";
}

}  // namespace

std::string AnswerCommand(Driver& driver, const std::string& line) {
  try {
    // The value is already JSON and goes in as it is. The doubled braces are how fmt writes single
    // ones.
    return fmt::format(R"({{"ok":true,"value":{}}})", CarryOut(driver, SplitWords(line)));
  } catch (const std::exception& error) {
    return fmt::format(R"({{"ok":false,"error":{}}})", Json(error.what()));
  }
}

std::string CommandHelp() {
  std::string help = "Commands, one a line on standard input; each is answered by a line of JSON:\n";
  for (const Command& command : kCommands) {
    help +=
        fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.arguments), command.purpose);
  }
  return help;
}

}  // namespace stillpeak
