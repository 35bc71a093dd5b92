#pragma once

#include <string>
#include <string_view>

namespace stillpeak {

struct Equipment2;
struct Item2;

// The opening colour tag for a name of this quality.
std::string GetColor(int quality, std::string_view nick);

// The name in its quality's colour, as tips, toasts and logs show it.
std::string GetQualityColor(const Equipment2& piece);
std::string GetQualityColor(const Item2& item);

}  // namespace stillpeak
