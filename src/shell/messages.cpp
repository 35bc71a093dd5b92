// Tips, toasts and the main log.
#include <algorithm>

#include "core/text.hpp"
#include "shell/chat.hpp"
#include "shell/device.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/toast_tip.hpp"

namespace stillpeak {
namespace {

// Trimming starts when 11 dialogs are already listed: the 5 oldest go, 6 stay, and the new one
// makes 7.
constexpr std::size_t kMostDialogs = 11;
constexpr int kDialogsTrimmed = 5;
constexpr float kToastSeconds = 2;

// Raw server and transport errors, which mean nothing to a player.
constexpr std::string_view kTechnicalWords[] = {"500 Internal Server Error", "token", "annot"};

// Only the top dialog dims what lies behind it; a stack of veils would be black.
void VeilTopDialog() {
  const std::vector<Node> open = HelloBmob2::instance->OpenTips();
  // With no dialog open the loop body does not run, so back() is never called on an empty list.
  for (const Node& dialog : open) dialog.Find("BG").SetSelected(dialog == open.back());
}

class TipDialog : public Script {
 public:
  // Closing the top dialog has to hand the veil to the one beneath it.
  void OnHide() override { VeilTopDialog(); }
};

const ScriptType<TipDialog> kTipDialog("TipDialog");
const ScriptType<ToastTip> kToastTip("ToastTip");

// A plain substring test, so a word also matches inside a longer one: "annot" catches both
// "Cannot" and "cannot".
bool IsTechnical(std::string_view content) {
  return std::ranges::any_of(kTechnicalWords, [&](std::string_view word) { return Contains(content, word); });
}

}  // namespace

Node HelloBmob2::ShowTip(const std::string& content, bool clickExit, bool closeUp) {
  // A dropped tip leaves no line in the main log either.
  if (!isShowtip || IsTechnical(content)) return {};
  // At this point upgo is still the previous dialog; the next line points both upgo and go at the
  // new one.
  if (closeUp) upgo.Hide();
  upgo = go = node().Instantiate("Prefab/ShowTip");

  if (cgshow.size() >= kMostDialogs) {
    std::for_each_n(cgshow.begin(), kDialogsTrimmed, [](Node dialog) { dialog.Destroy(); });
    cgshow.erase(cgshow.begin(), cgshow.begin() + kDialogsTrimmed);
  }
  // The new dialog must be listed before VeilTopDialog runs, since that reads cgshow to find the
  // top one.
  cgshow.push_back(go);
  VeilTopDialog();

  go.Find("BG").SetEnabled(clickExit);
  go.Find("Content").SetText(content);
  AddChat(content, /*time=*/true);
  return go;
}

std::vector<Node> HelloBmob2::OpenTips() const {
  std::vector<Node> open;
  // Closed dialogs stay in cgshow until they are trimmed, so they are filtered out here. The copy
  // keeps their order, which makes the last element the newest.
  std::ranges::copy_if(cgshow, std::back_inserter(open), &Node::IsShown);
  return open;
}

void HelloBmob2::ShowToast(const std::string& content) {
  if (!isShowtoast || IsTechnical(content)) return;
  AddChat(content, /*time=*/true);
  Start(toast->ShowToast(content));
}

void HelloBmob2::AddChat(const std::string& content, bool time) {
  chat->AddChat(time ? AddNowTime() + content : content);
}

std::string HelloBmob2::AddNowTime() {
  // Log stamps use the device's clock, not the game clock that Now() gives.
  const DateTime now = DeviceTime();
  return fmt::format("[{:02}:{:02}:{:02}]", now.Hour(), now.Minute(), now.Second());
}

// The text is taken by value, so the coroutine owns it even if the caller's string is gone by the
// time it runs.
Task ToastTip::ShowToast(std::string info) {
  const Node toast = list.Next(node());
  toast.SetText(std::move(info));
  toast.Show();
  toast.ScrollToEnd();
  co_await Seconds(kToastSeconds);
  toast.Hide();
}

}  // namespace stillpeak
