/*
 * Connects the game to the device it runs on: canvas width, clock, clipboard, screenshots and
 * links. The calls go through Device(), and the platform checks of HelloBmob2 compare its Kind(),
 * so other code can ask about the platform without naming it. ISPAD applies the stored canvas
 * width at start and may replace it on a tablet. The screenshot code relies on LoginRole::instance
 * for the account and the role's ID.
 */
#include "shell/device.hpp"

#include <algorithm>
#include <cctype>

#include "core/text.hpp"
#include "engine/platform.hpp"
#include "engine/runtime.hpp"
#include "net/login_role.hpp"
#include "protocol/settings.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

using engine::PlatformKind;

constexpr char kProductName[] = "静峰";
constexpr char kAndroidCameraFolder[] = "/storage/emulated/0/DCIM";
constexpr int kLeastStoredWidth = 200;  // anything less counts as no choice
constexpr int kTabletWidth = 820;

// Gives the canvas its width at start: the player's choice, or a wider one on a tablet.
class ISPAD : public Script {
 public:
  void OnStart() override {
    // A missing or unreadable preference reads as 0, which the clamp below turns into the
    // narrowest canvas, 720. A stored 2000 would become 960.
    const int stored = ParseInt(Device().Preferences().Get(kCanvasWidthKey).value_or("")).value_or(0);
    Engine().SetCanvasWidth(std::clamp(stored, kNarrowestCanvas, kWidestCanvas));

    // IsEditorVersion knows only the Windows editor, so the Mac one is tested separately.
    const bool inEditor = HelloBmob2::IsEditorVersion() || Device().Kind() == PlatformKind::MacEditor;
    if (inEditor || !PADDD() || stored >= kLeastStoredWidth) return;
    // Storing the width makes the next start find 820, which counts as a choice, so the adjustment
    // and its tip do not come back.
    Device().Preferences().Set(kCanvasWidthKey, std::to_string(kTabletWidth));
    Engine().SetCanvasWidth(kTabletWidth);
    ShowTip("检测到你使用的设备为平板，已经自动调整界面，可在设置》分辨率调整》来调整");
  }

 private:
  // Whether the device is a tablet.
  static bool PADDD() {
    std::string kind = Device().SystemProperty("ro.build.characteristics").value_or("default");
    // tolower is undefined for negative values, which a plain char may hold, hence the cast.
    for (char& letter : kind) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return kind == "tablet";
  }
};

const ScriptType<ISPAD> kIsPad("ISPAD");

// The account name comes from the server, and must not lead the file into another folder.
std::string AsFileName(std::string text) {
  // The byte must be unsigned: in a signed char the bytes of Chinese letters in UTF-8 are
  // negative, would compare below a space and turn into underscores. "a/b" becomes "a_b".
  std::ranges::replace_if(
      text, [](unsigned char byte) { return byte == '/' || byte == '\\' || byte < ' '; }, '_');
  return text;
}

}  // namespace

DateTime DeviceTime() {
  return DateTime(1970, 1, 1).AddSeconds(Device().LocalTime());
}

void ToolS::Copy(const std::string& info) {
  if (Device().Kind() != PlatformKind::IPhone) Device().SetClipboard(info);
}

std::string ToolS::Paste() {
  return Device().Clipboard();
}

void CaptureScreenshotMgr::CaptureScreenshot() {
  const PlatformKind kind = Device().Kind();
  const bool android = kind == PlatformKind::Android;
  const std::string folder = android ? kAndroidCameraFolder : Device().Disk().DataFolder();
  const char* ending = android ? "jpg" : "png";  // a PNG either way
  const std::string account = AsFileName(LoginRole::instance->pdd.account);
  const int roleId = LoginRole::instance->pdd.roleId;

  const std::string file = fmt::format("{}/你的账号为{}ID为{}.{}", folder, account, roleId, ending);
  // The colour tags are for the tip alone; the file name above is built without them.
  const std::string card =
      fmt::format("你的账号为<color=red>{}</color>\nID为<color=red>{}</color>", account, roleId);
  if (kind != PlatformKind::IPhone && !Device().CaptureScreen(file)) {
    ShowFirmTip("账号截屏保存失败，请自行记下\n" + card);
    return;
  }
  // Android's gallery may not list a new file until the media scanner has been told of it.
  if (android) Device().ScanMedia(file);
  ShowFirmTip(fmt::format("账号已经截屏保存到：{}/{}.{}", folder, card, ending));
}

bool HelloBmob2::IsEditorVersion() {
  return Device().Kind() == PlatformKind::WindowsEditor;
}

// In the Windows editor the length of the version decides: "1.2.3" has five characters and counts
// as iOS, "1.2.10" has six and does not. The Mac editor counts as iOS whatever its version.
bool HelloBmob2::IOS() {
  // In the editor, a short version such as 1.2.3 marks an iOS build.
  if (IsEditorVersion()) return AppVersion().size() == 5;
  return Device().Kind() == PlatformKind::IPhone || Device().Kind() == PlatformKind::MacEditor;
}

bool HelloBmob2::ISPC() {
  return Device().Kind() == PlatformKind::Windows;
}

bool HelloBmob2::TestVersion() {
  const std::string& marker = AppSettings().testBuildMarker;
  // An empty text is contained in every string, so without the emptiness test a missing marker
  // would turn every build into a test build.
  return Contains(kProductName, "测试") || (!marker.empty() && Contains(kProductName, marker));
}

void HelloBmob2::OpenURL(const std::string& url) {
  // A blank address is ignored, and spaces around a real one are cut off before it is opened.
  if (!Trim(url).empty()) Device().OpenUrl(std::string(Trim(url)));
}

}  // namespace stillpeak
