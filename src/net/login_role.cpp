/*
 * Prepares the login role at start and answers questions about area, version and notice. Init
 * settles the channel, completes the server addresses and then starts the notice fetch that leads
 * on to the login. The waiting tip and the login flag live in the run state instead of the object,
 * which lets them outlast a reload of the scene.
 */
#include "net/login_role.hpp"

#include "core/saturate.hpp"
#include "core/text.hpp"
#include "engine/platform.hpp"
#include "net/player_info.hpp"
#include "net/session.hpp"
#include "protocol/account_rules.hpp"
#include "protocol/settings.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

const ScriptType<LoginRole> kLoginRole("LoginRole");

constexpr int kNewAreaBonusBelowLevel = 300;

struct AccountRunState {
  std::string pstip;
  bool limitStrongZero = false;
};

std::string_view PlatformName(engine::PlatformKind kind) {
  using enum engine::PlatformKind;
  switch (kind) {
    case Linux: return "Linux";
    case Windows: return "Windows";
    case Android: return "Android";
    case IPhone: return "iOS";
    case WindowsEditor: return "WindowsEditor";
    case MacEditor: return "MacEditor";
  }
  return "";
}

char PlatformLetter() {
  if (HelloBmob2::IOS()) return 'P';
  // Linux and the editors get 'A' as well, not just Android.
  return Device().Kind() == engine::PlatformKind::Windows ? 'W' : 'A';
}

}  // namespace

void LoginRole::Init() {
  const Settings& settings = AppSettings();
  plat = {.plat = PlatNamed(settings.channel),
          .addGroup = settings.channelOffersGroup,
          .WangPan = settings.channelOffersDownload};
  testNum = ParseInt(node().Data("test-days")).value_or(0);
  PlayerInfo::AwaitLogin();
  OfferSupportLogin();
  ShowChannelLinks();
  // Must come before the fetch, whose login uses these addresses, and run once per object, since
  // each call would put the prefix in front again.
  URI();
  GetNotice(true, false);
}

void LoginRole::URI() {
  for (std::string* address : {&loginURL, &registerURL, &updateRoleURL, &timeURL, &roleidURL}) {
    address->insert(0, AppSettings().serverUrl);
  }
}

int LoginRole::AreaNumber() const {
  return SaturatingSub(pdd.areaId, kAreaIdBase);
}

std::string LoginRole::GetVersion() const {
  return fmt::format("{}区\n{}{}", AreaNumber(), AppVersion(), PlatformLetter());
}

std::string LoginRole::BuildMark() const {
  return fmt::format("{}{}{}", AppVersion(), PlatformName(Device().Kind()), PlatName(plat.plat));
}

void LoginRole::MoreExp(int lllv, float& mexp) const {
  // At level 299 in the newest area a rate of 1.5 becomes 2.5; at level 300 it stays 1.5.
  if (lllv < kNewAreaBonusBelowLevel && AreaNumber() == Notice().maxArea) mexp += 1.0f;
}

std::string& LoginRole::pstip() {
  return RunState<AccountRunState>().pstip;
}

bool& LoginRole::limitStrongZero() {
  return RunState<AccountRunState>().limitStrongZero;
}

const LMNotice& Notice() {
  // Static, so the returned reference stays valid. A reference taken before the first fetch keeps
  // pointing at these defaults, so call Notice() again afterwards.
  static const LMNotice kDefaults;
  const std::optional<LMNotice>& notice = LoginRole::instance->notice;
  return notice ? *notice : kDefaults;
}

}  // namespace stillpeak
