/*
 * Checks JSON text against a model and lays JSON out for reading. ShapeFault parses both texts and
 * lets KindFault walk them together until the first mismatch; Indented parses by itself and builds
 * its lines with MemberText. The given text is parsed with an error code, so malformed input
 * becomes a result and not an exception.
 */
#include "server/strict_json.hpp"

#include <charconv>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include "core/text.hpp"

namespace stillpeak::server {
namespace {

using boost::json::value;

// The walk follows the model's keys and recurses into nested objects. The entries of an array are
// not compared.
std::optional<std::string> KindFault(const boost::json::object& given, const boost::json::object& model) {
  for (const auto& [key, expected] : model) {
    const value* found = given.if_contains(key);
    // Boost.JSON has separate kinds for signed, unsigned and floating numbers, so without this
    // test a 5 would fail against a model's 5.0.
    if (!found || (found->is_number() && expected.is_number())) continue;
    if (found->kind() != expected.kind()) return '"' + std::string(key) + "\" has the wrong type";
    if (!found->is_object()) continue;
    if (auto fault = KindFault(found->get_object(), expected.get_object())) return fault;
  }
  return std::nullopt;
}

std::string MemberText(const value& member) {
  if (member.is_double()) {
    char digits[32];  // the library would write 0.5 as 5E-1
    // to_chars writes no terminating zero, so the string is built from the start of the buffer and
    // the returned end.
    return {digits, std::to_chars(digits, std::end(digits), member.get_double()).ptr};
  }
  if (!member.is_array() || member.get_array().empty()) return serialize(member);
  std::vector<std::string> lines;
  for (const value& entry : member.get_array()) lines.push_back("\n    " + serialize(entry));
  return "[" + Join(lines, ",") + "\n  ]";
}

}  // namespace

std::optional<std::string> ShapeFault(std::string_view text, std::string_view model) {
  boost::json::error_code error;
  const value given = boost::json::parse(text, error);
  if (error) return "not valid JSON: " + error.message();
  if (!given.is_object()) return "not a JSON object";
  return KindFault(given.get_object(), boost::json::parse(model).as_object());
}

std::string Indented(std::string_view text) {
  boost::json::error_code error;
  const value document = boost::json::parse(text, error);
  if (error || !document.is_object()) return std::string(text);
  std::vector<std::string> lines;
  for (const auto& [key, member] : document.get_object()) {
    lines.push_back("\n  " + boost::json::serialize(key) + ": " + MemberText(member));
  }
  return "{" + Join(lines, ",") + "\n}";
}

}  // namespace stillpeak::server
