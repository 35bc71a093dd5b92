/*
 * Damages texts and JSON for the soak tests, drawing its choices from the caller's Random.
 * MutateJson parses a document, lets MutateBelow walk its values and MutateOne change some of
 * them, and writes it out again, so the result still parses and the damage reaches the code that
 * uses the values. MutateBytes edits raw bytes and may break the format itself; it also serves
 * MutateOne for strings.
 */
#include "soak/mutator.hpp"

#include <limits>

#include <boost/json.hpp>

#include "core/text.hpp"
#include "soak/rounds.hpp"

namespace stillpeak {
namespace {

namespace json = boost::json;
using namespace std::string_view_literals;

// clang-format off
constexpr std::string_view kAwkwardTexts[] = {
    "", " ", "0", "1", "-1", "7", "99", "2147483647", "-2147483648", "9223372036854775807", "1e999", "nan",
    "50101", "90110", "9", "2025/03/10", "0001/01/01", "9999/12/31/23:59:59", "2025/13/45/99:99:99", "1^", "1^-5",
    "#", "_", "+", "*", "a+b", "{}", "{0", "%s%n", "\"", "\\", "../..", "[", "]", ",", ":",
    "<", ">", "</", "<color=", "<color=red>", "<color=#12>", "<color=#00000000>", "</color>", "<size=0>", "<size=-5>",
    "<size=2000000000>", "<size=nan>", "</size>", "\n", "\r\n\r\n", "\t", "\0"sv, "\xff", "\xe4\xb8", "\xed\xa0\x80",
    "云无心", "，。！", "😀", "\u200d", "e\u0301",
};

// The larger values lie at and just past the limits of 32 bits and at those of 64, where narrowing
// or adding goes wrong.
constexpr std::int64_t kAwkwardNumbers[] = {
    0, 1, -1, 2, 3, 9, 10, 12, 13, 42, 99, 100, 101, 999, 1008, 5000, -1000, 100'000, 5'000'001, 9'999'999,
    1'000'000'000, 2'147'483'646, 2'147'483'647, -2'147'483'648, 4'294'967'296,
    std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(),
};
// clang-format on

constexpr double kAwkwardFractions[] = {0.5, -0.5, 1e-40, 3.4e38, -3.4e38, 1e300};
// One value in so many is changed.
constexpr int kSparseness[] = {4, 12, 40, 150};
constexpr int kLongList = 150;

// An empty list gets entries, a long one is cut, and others are cut or grown with equal chance.
void MutateList(json::array& list, Random& random) {
  if (list.empty()) {
    list = OneIn(random, 2) ? json::array{json::object()} : json::array{-1, "", 2'147'483'647};
  } else if (list.size() > kLongList || OneIn(random, 2)) {
    // The bound is the smaller of both sizes, so this never grows a list: one of 1000 entries
    // drops to at most 150, one of 40 to at most 40.
    list.resize(random.Int(0, std::min(kLongList, static_cast<int>(list.size()))));
  } else {
    // The entry is copied before the list grows, because growing may move the entries.
    for (int more = random.Int(1, kLongList); more > 0; --more)
      list.push_back(json::value(PickFrom(random, list)));
  }
}

void MutateOne(json::value& value, Random& random) {
  // A change of kind is the only one that can befall a null, as no branch below handles it.
  if (OneIn(random, 20)) {
    const json::value otherKinds[] = {nullptr, true, 7, "7", json::array(), json::object()};
    value = PickFrom(random, otherKinds);
  } else if (value.is_array()) {
    MutateList(value.get_array(), random);
  } else if (value.is_bool()) {
    value = !value.get_bool();
  } else if (value.is_string()) {
    const std::string text =
        OneIn(random, 3) ? MutateBytes(value.get_string().c_str(), random) : AwkwardText(random);
    // The awkward texts contain broken UTF-8 such as a lone \xff, which would make the written
    // JSON invalid.
    value = ToValidUtf8(text);
  } else if (value.is_number() && OneIn(random, 6)) {
    value = PickFrom(random, kAwkwardFractions);
  } else if (value.is_number()) {
    value = PickFrom(random, kAwkwardNumbers);
  }
}

// The root itself is not changed, only what lies below it, so an object stays an object at the
// top.
void MutateBelow(json::value& parent, int sparseness, Random& random) {
  const auto visit = [&](json::value& value) {
    // What lies below goes first. The other way round, entries just added would be walked as well,
    // and lists could grow over and over.
    MutateBelow(value, sparseness, random);
    if (OneIn(random, sparseness)) MutateOne(value, random);
  };
  if (parent.is_array()) {
    for (json::value& entry : parent.get_array()) visit(entry);
  } else if (parent.is_object()) {
    for (auto& field : parent.get_object()) visit(field.value());
  }
}

}  // namespace

std::string AwkwardText(Random& random) {
  const int pieces = OneIn(random, 4) ? random.Int(2, 200) : 1;
  std::string text;
  // The null character among the texts is a view of length 1, so it is really appended.
  for (int i = 0; i < pieces; ++i) text += PickFrom(random, kAwkwardTexts);
  return text;
}

std::string MutateBytes(std::string text, Random& random) {
  for (int edits = random.Int(1, 4); edits > 0; --edits) {
    const int size = static_cast<int>(text.size());
    const int at = random.Int(0, size);
    const int length = random.Int(1, 20);
    // An empty text can only be inserted into; the other edits, above all the bit flip, need a
    // byte to work on.
    switch (text.empty() ? 0 : random.Int(0, 6)) {
      case 0: text.insert(at, AwkwardText(random)); break;
      // A length that reaches past the end is cut by the string itself: at 8 of 10 bytes, a length
      // of 20 takes 2.
      case 1: text.replace(at, length, AwkwardText(random)); break;
      case 2: text.insert(at, text.substr(random.Int(0, size), length)); break;
      case 3: text.erase(at, length); break;
      case 4: text.resize(at); break;
      // Flips a single bit: bit 1 turns 'a' (0x61) into 'c' (0x63).
      default: text[at] = static_cast<char>(text[at] ^ (1 << random.Int(0, 8)));
    }
  }
  return text;
}

std::string MutateJson(std::string_view text, Random& random) {
  json::error_code error;
  json::value value = json::parse(text, error);
  // A text that is not JSON comes back as it was.
  if (error) return std::string(text);
  // The sparseness is drawn once per document. At 150 a small document often stays unchanged, so
  // callers cannot count on a difference.
  MutateBelow(value, PickFrom(random, kSparseness), random);
  return json::serialize(value);
}

}  // namespace stillpeak
