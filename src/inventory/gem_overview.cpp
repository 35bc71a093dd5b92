// All sockets at a glance, and the two upgrades that hold for every gem: resonance and sublimation.
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"
#include "inventory/items.hpp"
#include "inventory/rules/gems.hpp"
#include "shell/admit.hpp"
#include "shell/head_pictures.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

// The order here is the order of the lines in the text; the right-hand slots follow after a line
// break.
constexpr int kLeftSlots[] = {slot::kSword, slot::kNecklace, slot::kRing, slot::kPendant,
                              slot::kHiddenWeapon};
constexpr int kRightSlots[] = {slot::kHelmet, slot::kArmour, slot::kShorts, slot::kBoots, slot::kArtifact};

// Holds all that differs between the two upgrades, so one set of functions serves both. Handlers
// keep the address of such an object, so it has to be one of the constants below.
struct GemUpgrade {
  const char* button;
  const char* panel;
  const char* verb;
  int fromLevel;
  // Points to the player's field that holds the level, so Raise can count it up without knowing
  // which upgrade it is.
  int PlayerCopy::*level;
  int (*cost)(int level);
  const char* material;
  const char* materialName;
  // What a level gives; the present and the next level are worded apart.
  std::string (*effect)(int level, bool isNext);
  const char* footnote;
};

// Level 3 gives 15%. The product saturates, so a huge level cannot overflow.
std::string ResonanceEffect(int level, bool isNext) {
  return fmt::format("宝石属性{}{}%", isNext ? "" : "增加", SaturatingMul(level, 5));
}

// Each level adds 0.2%, so level 5 gives 1%. The wording is the same for the present and the next
// level.
std::string SublimationEffect(int level, bool /*isNext*/) {
  return fmt::format("攻击、防御、生命独立增加{}%", FormatGeneral(static_cast<float>(level) * 0.2f));
}

constexpr GemUpgrade kResonance{
    .button = "GongMing",
    .panel = "GongMingPanel",
    .verb = "共鸣",
    .fromLevel = 120,
    .level = &PlayerCopy::gemGongMing,
    .cost = ResonanceCost,
    .material = item_id::kStarlightStone,
    .materialName = "星辉石",
    .effect = ResonanceEffect,
    .footnote = "\n<size=26><color=orange>共鸣加成不包括邪魔宝石的百分比属性</color></size>"};

constexpr GemUpgrade kSublimation{.button = "ZhuFu",
                                  .panel = "ShengHuaPanel",
                                  .verb = "升华",
                                  .fromLevel = 500,
                                  .level = &PlayerCopy::gemBless,
                                  .cost = SublimationCost,
                                  .material = item_id::kStrengthGem9,
                                  .materialName = "九级力量宝石",
                                  .effect = SublimationEffect,
                                  .footnote = ""};

// Priced by the present level: at level 4 this is the cost of reaching 5.
int Cost(const GemUpgrade& upgrade) {
  return upgrade.cost(Player().*upgrade.level);
}

// Serves both the panel and the tip that Raise shows when the material runs short, so the two
// always agree in wording.
std::string CostText(const GemUpgrade& upgrade) {
  return fmt::format("需要\n<color=red>{}</color>{}/{}", upgrade.materialName, Held(upgrade.material),
                     Cost(upgrade));
}

std::string LevelText(const GemUpgrade& upgrade, bool isNext) {
  const int level = Player().*upgrade.level + (isNext ? 1 : 0);
  return fmt::format("{}{}级\n<color=green>{}</color>", upgrade.verb, level, upgrade.effect(level, isNext));
}

// Draws all the slots when shown and opens each upgrade in a panel beside its own node. A raise
// pays, counts the level up, saves, and then writes the level labels and the open panel again.
class GemShow : public Script {
 public:
  void OnCreate() override {
    Find(kResonance.button).OnClick([this] { GemGongMing(); });
    Find(kSublimation.button).OnClick([this] { GemZhuFu(); });
  }

  void OnShow() override {
    std::string text;
    for (const int index : kLeftSlots) text += DrawSlot(index);
    text += "\n";
    for (const int index : kRightSlots) text += DrawSlot(index);
    Find("ShowGem").SetText(text);
    WriteLevels();
  }

 private:
  void GemGongMing() { Open(kResonance); }
  void GemZhuFu() { Open(kSublimation); }

  // Draws the slot's pictures and gives its line of the text.
  std::string DrawSlot(int index) const {
    const Node row = Find(fmt::format("Slot{}", index));
    const Equipment2& piece = Player().equipList[index];
    // Slots count from 0 but the pictures of empty slots from 1, so slot 0 uses picture 1. The
    // same picture steps in when a piece's own icon has none.
    const std::string vacant = fmt::format("UI/Equipment/Empty/{}", index + 1);
    row.Find("Piece").SetPicture(piece.IsEmpty() ? vacant : PictureOr("UI/Equipment/" + piece.icon, vacant));
    for (int socket = 0; socket < kSocketCount; ++socket) {
      row.Find(fmt::format("Gem{}", socket))
          .SetPicture(PictureOr("UI/Prop/" + Player().gemList[index].Id(socket), ""));
    }
    return DescribeSockets(Player(), index);
  }

  void WriteLevels() const {
    // The list holds copies of the two constants, which is enough here because nothing keeps their
    // address after the loop.
    for (const GemUpgrade& upgrade : {kResonance, kSublimation}) {
      Find(upgrade.button)
          .Find("Level")
          .SetText(Player().lv < upgrade.fromLevel ? fmt::format("{}级开放", upgrade.fromLevel)
                                                   : fmt::format("Lv.{}", Player().*upgrade.level));
    }
  }

  void Open(const GemUpgrade& upgrade) {
    if (!Admit(Player().lv >= upgrade.fromLevel,
               fmt::format("{}级开启宝石{}", upgrade.fromLevel, upgrade.verb)))
      return;
    const Node panel = node().Parent().Find(upgrade.panel);
    panel.Find("Image/Title").SetText(fmt::format("宝石{}", upgrade.verb));
    panel.Find("Image/Title_1").SetText(LevelText(upgrade, /*isNext=*/false));
    panel.Find("Image/Title_2").SetText(LevelText(upgrade, /*isNext=*/true));
    panel.Find("Image/Title_3").SetText(CostText(upgrade) + upgrade.footnote);
    DrawItem(panel.Find("Image/Cell"), upgrade.material);
    // The handler keeps the address of `upgrade` and runs long after this call, so Open must be
    // given kResonance or kSublimation itself and never a temporary.
    panel.Find("Image/Sure").SetOnClick([this, &upgrade] { Raise(upgrade); });
    panel.Show();
  }

  void Raise(const GemUpgrade& upgrade) {
    // The cost is worked out at the press, so repeated raises each pay the price of their own
    // level. It must be paid before the level goes up, or the price of the following level would
    // be charged.
    if (!PayItem(upgrade.material, Cost(upgrade))) {
      ShowTip(CostText(upgrade));
      return;
    }
    ++(Player().*upgrade.level);
    UIManager2::instance->UpdateALLUI();
    SaveAndUpload();
    WriteLevels();
    // Opened again to show the new level, the next effect and the new cost.
    Open(upgrade);
  }
};

const ScriptType<GemShow> kGemOverview("GemShow");

}  // namespace
}  // namespace stillpeak
