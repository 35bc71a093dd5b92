#pragma once

#include <string_view>

namespace stillpeak {

// The store or site through which a build is given out.
enum class Plat { IOS, Tap4, HaoYouKuaiBao, LingYun, U77, Ali, XiaoMi, HuaWei, WangPan, QQ };

struct PlatSetting {
  Plat plat = Plat::QQ;
  bool addGroup = false;  // offer the players' chat group
  bool WangPan = false;   // offer the download page
};

std::string_view PlatName(Plat plat);
// An unknown name gives Plat::WangPan, which leaves the offers as the build set them.
Plat PlatNamed(std::string_view name);
// Some channels decide for themselves which links may be offered.
PlatSetting WithChannelRules(PlatSetting setting);

}  // namespace stillpeak
