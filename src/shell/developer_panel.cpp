/*
 * Gives a developer buttons that change the running game, and registers a few small scripts by
 * name. AddDeveloperTools puts GoldFinger and the run counter on the root. GoldFinger binds its
 * buttons once, at creation, and OnLetter shows or hides the panel that holds them. The handlers
 * work directly on the shared Player() and Knapsack2::instance, so their effects are in the live
 * character at once.
 */
#include "shell/developer_panel.hpp"

#include "core/load_config.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"
#include "engine/platform.hpp"
#include "engine/runtime.hpp"
#include "inventory/knapsack.hpp"
#include "net/login_role.hpp"
#include "protocol/settings.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

// Counts the editor's runs in a text file, if the developer has made one.
class PlayButtonCounter : public Script {
 public:
  // Without the file nothing is written, so the counter never creates it. "41" becomes "42", and a
  // text that is no number counts as 0 and becomes "1".
  void OnCreate() override {
    const std::string& file = AppSettings().runCounterFile;
    const std::optional<std::string> count = Device().Disk().Read(file);
    if (count &&
        !Device().Disk().Write(file, std::to_string(SaturatingAdd(ParseInt(*count).value_or(0), 1)))) {
      Engine().ReportFault("the run counter cannot be written");
    }
  }
};

// Moves its node out of the developer's way.
class NoticeMOve : public Script {
 public:
  void OnCreate() override {
    // IsEditorVersion is true for the Windows editor alone, so the node stays in place everywhere
    // else.
    if (HelloBmob2::IsEditorVersion()) node().SetPosition({1000, 0});
  }
};

// Lets the three children that data-t1 to data-t3 name rise without end.
class Plant : public Script {
 public:
  void OnShow() override {
    node().Repeat(kFrame, kFrame, [this] {
      for (const char* key : {"t1", "t2", "t3"}) {
        const Node riser = Find(node().Data(key));
        // Only the height changes; each child keeps its own x.
        riser.SetPosition({riser.Position().x, ff});
      }
      // Raised once per frame, after the loop, so that the three children stay level with each
      // other. At 60 frames a second this makes 120 units a second.
      ff += speed;
    });
  }

 private:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr float speed = 2;  // units per frame

  // From here it takes 2121 steps, about 35 seconds, to pass zero. The value is kept in the
  // script, so showing the node again goes on from the last height.
  float ff = -4241;  // their height
};

// A marker with no behaviour.
class EnvironmentDetection : public Script {};

const ScriptType<NoticeMOve> kNoticeMove("NoticeMOve");
const ScriptType<Plant> kPlant("Plant");
const ScriptType<EnvironmentDetection> kEnvironmentDetection("EnvironmentDetection");

// CreatEquipment is not given the level, so it has to be set on the piece beforehand.
void AddPiece(int level, const std::string& made, int slotCode) {
  Equipment2 piece;
  piece.level = level;
  piece.CreatEquipment(made, slotCode);
  Knapsack2::instance->equipmentlist.push_back(std::move(piece));
}

}  // namespace

void GoldFinger::OnCreate() {
  const Node panel = Find("GoldFinger");
  panel.Find("Button_01").OnClick(AddProp);
  panel.Find("Button_02").OnClick([] { AddEquipment(/*more=*/true); });
  panel.Find("Button_03").OnClick([] { AddTo(Player().lv, 20); });
  panel.Find("Button_04").OnClick([] {
    Knapsack2::instance->save = true;
    SaveLocally();
  });
  panel.Find("Button_05").OnClick([] { AddEquipment(/*more=*/false); });
  panel.Find("Button_06").OnClick([] {
    Player().attackAtt += 1000;
    Player().maxHpAtt += 1000;
    // Repeated clicks multiply by ten each time, so the product saturates instead of overflowing.
    Player().maxExp = SaturatingMul(Player().maxExp, 10);
  });
  panel.Find("Button_07").OnClick([] {
    Player().attackAtt += 1000;
    AddTo(Player().exp, 4000);
  });
  panel.Find("UpdateTest").OnClick([] { LoginRole::instance->UpdateTest(); });
  panel.Find("GetTest").OnClick([] { LoginRole::instance->GetTest(); });
  panel.Find("GetTime").OnClick([] { LoginRole::instance->GetTime(); });
  panel.Find("TestTime").OnClick([] { LoginRole::instance->TestTime(); });
}

void GoldFinger::OnLetter(char letter) {
  if (letter != 'g') return;
  // Runs on each press of the key, also on the one that hides the panel.
  Find("Fight/MiJingPanel/TheWorldPanel/Attack").SetEnabled(true);
  Find("GoldFinger").SetActive(!Find("GoldFinger").IsActive());
}

void GoldFinger::AddProp() {
  // The object needs a name to last through the loop; an unnamed one would be gone before the
  // first item is added.
  const Batch quiet({.toasts = true});
  for (const Item2& item : Tables().itemlist) Knapsack2::instance->AddItem(item, 10);
}

void GoldFinger::AddEquipment(bool more) {
  // The division rounds the level down to a multiple of ten: 57 gives 50, and anything below 10
  // gives 0.
  for (int count = more ? 100 : 1; count > 0; --count) AddPiece(Player().lv / 10 * 10, "GM", 0);
  HelloBmob2::instance->AddChat("制作完毕", /*time=*/true);
}

void GoldFinger::AddEquipment() {
  // A red piece for each basic slot but the helmet, then a random one.
  constexpr int kSlotCodes[] = {8854, 7708, 6562, 5416, 4270, 2847, 1424, 0};
  // Fifty levels with eight pieces each add 400 pieces per call, named GM1 to GM8 within each
  // level.
  for (int level = 10; level <= 500; level += 10) {
    for (int i = 0; i < std::ssize(kSlotCodes); ++i)
      AddPiece(level, fmt::format("GM{}", i + 1), kSlotCodes[i]);
  }
}

void AddDeveloperTools(Node root) {
  root.Add<GoldFinger>();
  root.Add<PlayButtonCounter>();
}

}  // namespace stillpeak
