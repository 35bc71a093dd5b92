// The links that a deployment may configure.
#include "protocol/settings.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {

void UIManager2::AddQQGroup() {
  const std::string link = AppSettings().ChatGroupLink();
  if (link.empty()) {
    ShowTip("暂未开放");
    // Without a link, neither the jump tip nor the browser call may follow.
    return;
  }
  ShowTip(fmt::format(
      "正在跳转中，游戏会打开浏览器，然后转入QQ，点击申请即可\n如果点击无反应可以输入QQ群号{}查找",
      AppSettings().chatGroupNumber));
  HelloBmob2::OpenURL(link);
}

// The reference points into the settings of the current GameRun, which are const, so it stays good
// for as long as that run exists.
const std::string& UIManager2::DownloadLink() {
  return HelloBmob2::IOS() ? AppSettings().betaLink : AppSettings().downloadPage;
}

void UIManager2::AddWangPan() {
  const std::string& link = DownloadLink();
  ShowTip(link.empty() ? "暂未开放" : "正在跳转" + link);
  HelloBmob2::OpenURL(link);
}

}  // namespace stillpeak
