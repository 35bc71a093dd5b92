#pragma once

#include <string>
#include <string_view>

#include "core/random.hpp"

// Seeded damage to texts.
namespace stillpeak {

// A text that tends to upset its reader: empty, long, an extreme number, a date, markup, broken UTF-8.
std::string AwkwardText(Random& random);

// Flips, drops, repeats or inserts a few runs of bytes, or cuts the text short.
std::string MutateBytes(std::string text, Random& random);

// Keeps the text JSON, so that the damage gets past the parser and into play: from a few values to a
// quarter of them become extreme, awkward or of another kind, and lists shrink or grow.
// A text that is no JSON is given back as it is.
std::string MutateJson(std::string_view json, Random& random);

}  // namespace stillpeak
