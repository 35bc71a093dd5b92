// The two guardian beasts that can be raised. The panels of the other two are layouts alone.
#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "progression/treasure_panel.hpp"

namespace stillpeak {
namespace {

constexpr int kLevelsPerStage = 12;

constexpr Treasure kDragon{
    .track = {kDragonTrack, [](PlayerCopy& p) -> int& { return p.qinglong.LV; }, item_id::kDragonCrystal},
    .title = "青龙",
    .name = "青龙",
    .material = "青龙灵晶",
    .unit = "颗",
    .source = "中秋礼盒、双11礼盒、新年礼盒概率",
    .refreshesTopBar = true};

constexpr Treasure kTiger{
    .track = {kTigerTrack, [](PlayerCopy& p) -> int& { return p.baihu.LV; }, item_id::kTigerCrystal},
    .title = "白虎",
    .name = "白虎",
    .material = "白虎灵晶",
    .unit = "颗",
    .source = "每月1、2、3、15、16、17开启的战力飞升活动",
    .refreshesTopBar = true};

class GuardianPanel : public TreasurePanel {
 public:
  using TreasurePanel::TreasurePanel;

 private:
  void DrawLevel(int level) override {
    const int stage = level / kLevelsPerStage + 1;
    const int litPips = level % kLevelsPerStage + 1;
    for (int pip = 1; pip <= kLevelsPerStage; ++pip) {
      Find(fmt::format("Image/Point_{}", pip)).SetActive(pip <= litPips);
    }
    Find("Image/Level").SetPicture(fmt::format("UI/OtherUI/SiXiang/Fuzhu/{}", stage));
    Find("Image/Stage").SetText(fmt::format("第{}重", stage));
  }
};

struct QingLongPanel : GuardianPanel {
  QingLongPanel() : GuardianPanel(kDragon) {}
};

struct BaiHuPanel : GuardianPanel {
  BaiHuPanel() : GuardianPanel(kTiger) {}
};

const ScriptType<QingLongPanel> kQingLongPanel("QingLongPanel");
const ScriptType<BaiHuPanel> kBaiHuPanel("BaiHuPanel");

}  // namespace
}  // namespace stillpeak
