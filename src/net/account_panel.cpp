/*
 * Runs the account panel, which leads either to a login or to the naming of a new role. The text
 * of the area button holds the choice, and ChosenAreaId turns it into an id. RigstAccount wires
 * and opens the panel; IsLogin copies account and password to pdd only if CredentialsFault finds
 * nothing.
 */
#include "core/saturate.hpp"
#include "core/text.hpp"
#include "net/login_role.hpp"
#include "net/session.hpp"
#include "protocol/account_rules.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

constexpr int kAreaButtons = 9;

Node Panel() {
  return At("OtherPanel/Account");
}

int ChosenAreaId() {
  // "3区" gives kAreaIdBase + 3; a text without a number counts as area 1.
  const std::string number = ReplaceAll(Panel().Find("AreaButton").Text(), "区", "");
  return SaturatingAdd(kAreaIdBase, ParseInt(number).value_or(1));
}

void PickArea(Node button) {
  Panel().Find("AreaButton").SetText(button.Text());
  LoginRole::instance->pdd.areaId = ChosenAreaId();
  Panel().Find("AreaOriPanel").Hide();
}

void OpenAreaPicker() {
  const Node picker = Panel().Find("AreaOriPanel");
  picker.Show();
  for (int area = 1; area <= kAreaButtons; ++area) {
    const Node button = picker.Find(fmt::format("Image/Server{}", area));
    // With a maxArea of 5, buttons 1 to 5 show and 6 to 9 are hidden.
    button.SetActive(area <= Notice().maxArea);
    button.SetSelected(kAreaIdBase + area == ChosenAreaId());
    button.SetOnClick([button] { PickArea(button); });
  }
}

}  // namespace

void LoginRole::RigstAccount() {
  pdd.areaId = kAreaIdBase + 1;
  const Node panel = Panel();
  panel.Find("AreaButton").SetText(fmt::format("{}区", Notice().maxArea));
  panel.Find("AreaButton").SetOnClick(OpenAreaPicker);
  panel.Find("Sign").SetOnClick([this] { IsLogin(false); });
  panel.Find("Login").SetOnClick([this] {
    limitStrongZero() = true;
    // Done before the login, because TakeCloudSave passes the lock to RuleOnDownload.
    SetDeviceLock(kLockOpen);
    IsLogin(true);
  });
  At("BigBigBG").Hide();
  panel.Show();
}

void LoginRole::IsLogin(bool login) {
  const std::string account = Panel().Find("Account").Text();
  const std::string password = Panel().Find("Password").Text();
  pdd.areaId = ChosenAreaId();
  if (const std::optional<std::string_view> fault = CredentialsFault(account, password)) {
    ShowTip(std::string(*fault));
    return;
  }

  pdd.account = account;
  pdd.password = password;
  if (login) {
    Panel().Hide();
    LoginIEnumerator2(false);
  } else {
    // Nothing is sent yet: the registration starts once the role panel has accepted a name.
    At("CreatRole").Show();
    HelloBmob2::instance->pass = kPassNewRole;
  }
}

}  // namespace stillpeak
