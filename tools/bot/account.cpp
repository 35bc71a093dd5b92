/*
 * Presses the bot through its account's small duties: registering, closing the notice, signing in
 * and visiting the cave page for income.
 */
#include "activities/rules/sign_in.hpp"
#include "bot/routines.hpp"

namespace stillpeak::bot {

void Register(Hands& hands) {
  hands.Type("OtherPanel/Account/Account", "regular");
  hands.Type("OtherPanel/Account/Password", "twiceaday");
  hands.Press("OtherPanel/Account/Sign");
  hands.Type("CreatRole/InputField", "常来客");
  hands.Press("CreatRole/Create");
}

void ClearNotice(Hands& hands) {
  hands.Leave("OtherPanel/NoticePanel", "Button");
}

void SignIn(Hands& hands) {
  // Does nothing once the game's clock shows the sign-in as done, so repeated calls do no harm.
  if (HasSignedIn(Me(), hands.Clock())) return;
  hands.Press("TopUI/Setting");
  hands.PressAndConfirm("SettingPanel/Sign");
  hands.Leave("SettingPanel", "Close");
}

void CollectIncome(Hands& hands) {
  OpenCavePage(hands, "DongFuPanel/Closed2");
}

}  // namespace stillpeak::bot
