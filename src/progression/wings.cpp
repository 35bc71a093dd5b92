// The wing panel, and the wings on the character.
#include "progression/wings.hpp"

#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "progression/treasure_panel.hpp"
#include "shell/admit.hpp"
#include "shell/gif_animation.hpp"
#include "shell/model_view.hpp"

namespace stillpeak {
namespace {

// The wings appear at this level, and change their look at each multiple of it.
constexpr int kLevelsPerLook = 10;

// Only the item is set, so the track counts and pays feathers from the bag and leaves the points
// counter null.
constexpr Treasure kWings{
    .track = {kWingTrack, [](PlayerCopy& p) -> int& { return p.loger.chibangLV; }, item_id::kFeather},
    .title = "天使之翼",
    .name = "羽翼",
    .material = "羽毛",
    .unit = "根",
    .source = "秘境诸神黄昏",
    .refreshesTopBar = false};

// Integer division picks the look: levels 20 to 29 all play UI/ChiBang/2. Below level 10 there is
// no look, and the image keeps whatever it had.
void PlayWings(Node image, int level) {
  if (level < kLevelsPerLook) return;
  image.Get<GifAnimation>()->Play(fmt::format("UI/ChiBang/{}", level / kLevelsPerLook));
}

// Adds the wing picture and two display switches to the shared upgrade panel, which does the
// buying.
class ChiBang : public TreasurePanel {
 public:
  ChiBang() : TreasurePanel(kWings) {}

  void OnCreate() override {
    // The base class connects the two upgrade buttons, so without this call they would do nothing.
    TreasurePanel::OnCreate();
    Find("Close").OnClick([this] { OfferWingSwitch(); });
    Find("CloseALL").OnClick([this] { OfferModelSwitch(); });
  }

 private:
  void DrawLevel(int level) override {
    const LogSetting2& log = Player().loger;
    PlayWings(Find("Image"), level);
    Find("Image").SetActive(level >= kLevelsPerLook);
    Find("Unfledged").SetActive(level < kLevelsPerLook);
    // The two flags run opposite ways: closeChi2 is true when the wings are hidden, showmode when
    // the models are shown. Each label names the change that a click would offer.
    Find("Close/Text").SetText(log.closeChi2 ? "开启特效" : "关闭特效");
    Find("CloseALL/Text").SetText(log.showmode ? "关闭所有特效" : "开启所有特效");
  }

  // Both switches set what their dialog asked, so that two stacked dialogs do not undo each other.
  void OfferWingSwitch() {
    if (!Admit(Player().loger.chibangLV >= kLevelsPerLook, "翅膀等级大于10可设置")) return;
    const bool hidden = Player().loger.closeChi2;
    Confirm(hidden ? "是否开启翅膀特效" : "是否关闭翅膀特效", [this, hidden] {
      Player().loger.closeChi2 = !hidden;
      ShowTip("如果操作没有生效，重进游戏即可");
      SaveLocally();
      OnShow();
    });
  }

  void OfferModelSwitch() {
    const bool shown = Player().loger.showmode;
    Confirm(shown ? "是否关闭角色模型和翅膀模型" : "是否开启角色模型和翅膀模型", [this, shown] {
      Player().loger.showmode = !shown;
      Player().loger.closeChi2 = true;
      SetModelShown(!shown);
      SaveLocally();
      OnShow();
    });
  }
};

const ScriptType<ChiBang> kChiBang("ChiBang");
const ScriptType<ShowChiBang> kShowChiBang("ShowChiBang");

}  // namespace

void ShowChiBang::Init(bool pt) {
  const LogSetting2& log = Player().loger;
  // All three conditions must hold: the model node is active, the wings are not hidden, and models
  // are shown at all.
  const bool winged = Find("LoadModel").IsActive() && !log.closeChi2 && log.showmode;
  Find("ChiBang").SetActive(winged);
  node().Show();
  if (winged && pt) LoadFrames();
}

void ShowChiBang::LoadFrames() {
  const int level = kWings.track.Level();
  // The exchange records the new level and hands back the old one. Going from 19 to 20 plays the
  // frames of look 2; a second call at 20 finds the level unchanged and does not start them again.
  if (std::exchange(up, level) != level) PlayWings(Find("ChiBang"), level);
}

}  // namespace stillpeak
