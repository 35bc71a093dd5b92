// The character's name and looks.
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "core/quality_color.hpp"
#include "core/random.hpp"
#include "shell/head_pictures.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {

std::string HelloBmob2::GetNick() {
  const std::vector<std::string>& names = Tables().names;
  return names.at(Rng().Int(0, static_cast<int>(names.size())));
}

// This flips the flag and announces it, but does not redraw the portrait.
void HelloBmob2::ChangeSex() {
  Player().sex = !Player().sex;
  ShowToast(fmt::format("性别转换成功！你当前是一个{}！", Player().sex ? "男孩子" : "女孩子"));
}

// The portrait depends on the sex as well as on headIcon, so a change of either shows only after
// this has run again.
void HelloBmob2::ChangeIcon() {
  const PlayerCopy& player = Player();
  Find("TopUI/Icon").SetPicture(HeadIconPicture(player.loger.headIcon, player.sex));
  // With an empty headSide the node keeps the frame it already has.
  if (!player.loger.headSide.empty())
    Find("TopUI/HeadFrames").SetPicture(HeadFramePicture(player.loger.headSide));
}

// The stillpeak:: is needed: inside the class the plain name would find this member, which would
// then call itself without end.
std::string HelloBmob2::GetColor(int q, const std::string& nick) {
  return stillpeak::GetColor(q, nick);
}

std::string HelloBmob2::GetQualityColor(const Equipment2& e) {
  return stillpeak::GetQualityColor(e);
}

std::string HelloBmob2::GetQualityColor(const Item2& item) {
  return stillpeak::GetQualityColor(item);
}

}  // namespace stillpeak
