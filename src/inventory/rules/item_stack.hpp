#pragma once

#include <string_view>

namespace stillpeak {

// So many of one catalogue item: a price, or a line of a reward table. The id must outlive it.
struct ItemStack {
  std::string_view id;
  int count = 0;

  bool operator==(const ItemStack&) const = default;
};

}  // namespace stillpeak
