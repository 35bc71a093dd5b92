// The small panels behind the settings: the switches, the canvas width and the clock.
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"
#include "engine/platform.hpp"
#include "engine/runtime.hpp"
#include "protocol/settings.hpp"
#include "shell/device.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

// One row per switch: the toggle's path, the setting it changes, and the question and result text
// for each direction. A new switch needs a row, a handler in OnCreate and a place in the loop of
// OriPlayerValue.
struct Switch {
  const char* path;
  bool Setting3::*setting;
  const char* askOff;
  const char* nowOff;
  const char* askOn;
  const char* nowOn;
};

constexpr Switch kAutoSign{
    "Select1_0/Toggle",       &Setting3::sign,
    "是否取消登陆自动签到",   "设置成功，自动签到已经关闭",
    "是否改为登陆自动签到？", "设置成功，每次登陆后会检测是否已经签到，如果没有签到则会自动签到"};
constexpr Switch kZhuLingEffects{"Select1_1/Toggle",   &Setting3::showZLEffect,
                                 "是否关闭铸灵特效",   "设置成功，铸灵特效已经关闭",
                                 "是否开启铸灵特效？", "设置成功，铸灵特效已经开启"};
constexpr Switch kOutfitEffects{"Select1_2/Toggle",   &Setting3::showSZEffect,
                                "是否关闭神装特效",   "设置成功，神装特效已经关闭\n重进游戏生效",
                                "是否开启神装特效？", "设置成功，神装特效已经开启\n重进游戏生效"};

// The extra settings: three switches, each confirmed in a tip.
class OtherSetPanle : public Script {
 public:
  void OnCreate() override {
    Find(kAutoSign.path).OnToggle([this](bool) { SetAutoSign(); });
    Find(kZhuLingEffects.path).OnToggle([this](bool) { SetEffectZL(); });
    Find(kOutfitEffects.path).OnToggle([this](bool) { SetEffectSZ(); });
    Find("TapGift").SetActive(!AppSettings().makerPage.empty());
    Find("TapGift").OnClick([] { HelloBmob2::OpenURL(AppSettings().makerPage); });
  }

  void OnShow() override {
    // Toggles are ignored for the first half second after the panel appears.
    time = Device().RunTime() + 0.5;
    OriPlayerValue();
  }

 private:
  // Sets the switches from the record.
  void OriPlayerValue() {
    // While this is set, Ask returns at once, so a toggle event that comes from SetOn is not taken
    // for the player's tap.
    settingSwitches_ = true;
    for (const Switch& each : {kAutoSign, kZhuLingEffects, kOutfitEffects}) {
      Find(each.path).SetOn(Player().set.*each.setting);
    }
    settingSwitches_ = false;
  }

  void SetAutoSign() { Ask(kAutoSign); }
  void SetEffectZL() { Ask(kZhuLingEffects); }
  void SetEffectSZ() { Ask(kOutfitEffects); }

  // `flipped` must be one of the constants above and not a copy: the confirmation handler keeps a
  // reference to it, and the last step compares its address.
  void Ask(const Switch& flipped) {
    if (settingSwitches_ || Device().RunTime() < time) return;
    // The new value is the opposite of the record, not the state of the toggle. A setting that is
    // on therefore asks the question for turning it off.
    const bool on = !(Player().set.*flipped.setting);
    Confirm(on ? flipped.askOn : flipped.askOff, [this, &flipped, on] {
      Player().set.*flipped.setting = on;
      SaveLocally();
      // Sets the toggles again from the record, now that it holds the new value.
      OriPlayerValue();
      ShowTip(on ? flipped.nowOn : flipped.nowOff);
      if (&flipped == &kZhuLingEffects) Player().OpenTexiao(on, Player().GetZhuLingGongMing());
    });
  }

  double time = 0;  // the run time before which switches ask nothing
  bool settingSwitches_ = false;
};

// The slider for the canvas's width.
class SetTresoulution : public Script {
 public:
  void OnCreate() override {
    const float width = Engine().CanvasSize().x;
    Find("Slider").SetValue(width);
    // Called directly because the slide handler is bound only afterwards; it fills in the label
    // for the starting width.
    Setresoulution(width);
    Find("Slider").OnSlide([this](float f) { Setresoulution(f); });
    // Sliding changes only the running canvas. This button stores the label's whole number, which
    // ISPAD reads at the next start.
    Find("Button").OnClick([this] { Device().Preferences().Set(kCanvasWidthKey, Find("Text").Text()); });
  }

 private:
  void Setresoulution(float f) const {
    Engine().SetCanvasWidth(f);
    Find("Text").SetText(std::to_string(ToInt(f)));
  }
};

// A plain clock that covers the screen while the game goes on, in a colour of the player's choice.
class ScreenExtinction : public Script {
 public:
  void OnCreate() override {
    Find("InputField").OnTextChanged([this](const std::string& typed) { Recolour(typed); });
  }

  void OnShow() override {
    // The first repeat comes a second later, so the time is written once at once to keep an old
    // one from showing.
    ShowTime();
    // The clock shows minutes but is refreshed each second, so a new minute appears at most about
    // a second late.
    node().Repeat(1, 1, [this] { ShowTime(); });
  }

 private:
  void ShowTime() const {
    Find("Button/Text").SetText(fmt::format("{:02}:{:02}", DeviceTime().Hour(), DeviceTime().Minute()));
  }

  void Recolour(std::string_view typed) const {
    while (typed.starts_with('#')) typed.remove_prefix(1);
    // Leading '#' signs are gone by now and exactly one is put back, so "ff0000", "#ff0000" and
    // "##ff0000" give the same colour.
    const std::optional<engine::Color> color = engine::ParseHexColor('#' + std::string(typed));
    // The handler runs on each change of the text, so a half-typed colour that does not parse
    // leaves the current one in place.
    if (!color) return;
    for (const Node& part : {node(), Find("InputField"), Find("Button")}) part.SetTint(*color);
    Find("InputField").SetTextColor(*color);
  }
};

const ScriptType<OtherSetPanle> kOtherSetPanle("OtherSetPanle");
const ScriptType<SetTresoulution> kSetTresoulution("SetTresoulution");
const ScriptType<ScreenExtinction> kScreenExtinction("ScreenExtinction");

}  // namespace
}  // namespace stillpeak
