/*
 * Translates between channels and their names, and overrides the link offers of those channels
 * that have fixed rules.
 */
#include "net/rules/channel.hpp"

#include <algorithm>
#include <array>

namespace stillpeak {
namespace {

// In the order of Plat.
constexpr std::array<std::string_view, 10> kPlatNames = {"IOS", "Tap4",   "HaoYouKuaiBao", "LingYun", "U77",
                                                         "Ali", "XiaoMi", "HuaWei",        "WangPan", "QQ"};

}  // namespace

std::string_view PlatName(Plat plat) {
  // An enum value without a name in the table makes `at` throw.
  return kPlatNames.at(static_cast<std::size_t>(plat));
}

Plat PlatNamed(std::string_view name) {
  const auto found = std::ranges::find(kPlatNames, name);
  // The position in the table is the enum value: "U77" is found at index 4, which is Plat::U77.
  return found == kPlatNames.end() ? Plat::WangPan : static_cast<Plat>(found - kPlatNames.begin());
}

PlatSetting WithChannelRules(PlatSetting setting) {
  switch (setting.plat) {
    case Plat::IOS: return {.plat = setting.plat, .addGroup = false, .WangPan = false};
    case Plat::Tap4:
    case Plat::QQ: return {.plat = setting.plat, .addGroup = true, .WangPan = true};
    case Plat::HaoYouKuaiBao: return {.plat = setting.plat, .addGroup = false, .WangPan = true};
    // The other channels keep both flags as passed in.
    default: return setting;
  }
}

}  // namespace stillpeak
