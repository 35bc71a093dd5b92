#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "core/text.hpp"
#include "inventory/items.hpp"
#include "progression/gauge.hpp"
#include "progression/rules/vip.hpp"
#include "progression/rules/wardrobe.hpp"
#include "shell/head_pictures.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/model_view.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

// One of the two things worn on the head of the top bar.
struct Ornament {
  const char* tab;
  const char* name;
  std::string LogSetting2::*chosen;
  std::string (*picture)(std::string_view id);
};

constexpr Ornament kIcon{"HeadIcon/Menu/Icon", "头像", &LogSetting2::headIcon,
                         [](std::string_view id) { return HeadIconPicture(id, Player().sex); }};
constexpr Ornament kFrame{"HeadIcon/Menu/Side", "头像边框", &LogSetting2::headSide, HeadFramePicture};
constexpr const char* kModelTab = "HeadIcon/Menu/Role";

int& ModelLevel(int index) {
  return Player().loger.modelLv3[index];
}

// The dress-up panel: head icons, head frames and character models.
class HeadIcon : public Script {
 public:
  void OnCreate() override {
    Find(kIcon.tab).OnClick([this] { OpenIcon(); });
    Find(kFrame.tab).OnClick([this] { OpenIconSide(); });
    Find(kModelTab).OnClick([this] { OpenRole(); });
    RepairHeadLists(Player().loger);
  }

  void OnShow() override { OpenIcon(); }

 private:
  void OpenIcon() {
    SortHeadIds(Player().loger.iconlist);
    List(kIcon, Player().loger.iconlist);
  }

  void OpenIconSide() { List(kFrame, ListedFrames(Player().loger, Tables().achievements)); }

  void SelectTab(std::string_view selected) const {
    for (const char* tab : {kIcon.tab, kFrame.tab, kModelTab}) Find(tab).SetSelected(tab == selected);
    Find("RolePanel").SetActive(selected == kModelTab);
  }

  void List(const Ornament& ornament, std::vector<std::string> ids) {
    SelectTab(ornament.tab);
    const LogSetting2& log = Player().loger;
    Find("HeadIcon/Face").SetPicture(kIcon.picture(log.headIcon));
    Find("HeadIcon/Frame").SetPicture(kFrame.picture(log.headSide));
    Find("HeadIcon/Owned").SetText(fmt::format("已有{} {} 个", ornament.name, ids.size()));
    Find("HeadIcon/Empty").SetActive(ids.empty());

    const std::vector<Node> slots = Find("HeadIcon/Viewport/Content").Children();
    for (std::size_t i = 0; i < slots.size(); ++i) {
      slots[i].SetActive(i < ids.size());
      if (i >= ids.size()) continue;
      slots[i].Find("Image").SetPicture(ornament.picture(ids[i]));
      slots[i].Find("Text").SetText("ID:" + ids[i]);
      slots[i].SetSelected(ids[i] == log.*ornament.chosen);
      slots[i].SetOnClick([this, &ornament, id = ids[i]] { OfferToWear(ornament, id); });
    }
  }

  void OfferToWear(const Ornament& ornament, const std::string& id) {
    Confirm(fmt::format("确认要使用这个{}吗", ornament.name), [this, &ornament, id] {
      std::string& chosen = Player().loger.*ornament.chosen;
      ShowToast(fmt::format("修改{}{}为{}", ornament.name, chosen, id));
      chosen = id;
      SaveLocally();
      HelloBmob2::instance->ChangeIcon();
      Find(ornament.tab).Click();
    });
  }

  void OpenRole() {
    SelectTab(kModelTab);
    for (int index = 0; index < kModelCount; ++index) {
      if (const int price = ModelPrice(index)) TryExchangeCharacter(index, price, getNick(index));
    }
    if (ModelLevel(kVipModel) == 0 && Player().vip == kTopVip) {
      ModelLevel(kVipModel) = 1;
      ShowTip("vip等级已经达到8级，获得新角色：雪莉");
    }
    DrawModels();
  }

  static std::string getNick(int index) { return std::string(ModelNick(index)); }

  void TryExchangeCharacter(int modelIndex, int requiredCount, const std::string& characterName) {
    if (ModelLevel(modelIndex) != 0 || Held(item_id::kFashionShard) < requiredCount) return;
    const std::string offer = fmt::format("背包中的时装碎片已经达到{0}\n是否消耗时装碎片{0}\n兑换新角色：{1}",
                                          requiredCount, characterName);
    Confirm(offer, [this, modelIndex, requiredCount] {
      if (ModelLevel(modelIndex) != 0) return;
      if (!PayItem(item_id::kFashionShard, requiredCount)) {
        ShowTip("背包中的时装碎片不足，无法兑换");
        return;
      }
      ModelLevel(modelIndex) = 1;
      SaveAndUpload();
      DrawModels();
    });
  }

  // A slot is named after its model; its first child is the level text, its second the level-up button.
  void DrawModels() {
    Find("HeadIcon/Owned")
        .SetText(fmt::format("{}：{}", ItemName(item_id::kFashionShard), Held(item_id::kFashionShard)));
    const std::vector<Node> slots = Find("RolePanel").Children();
    for (int index = 0; index < std::ssize(slots); ++index) {
      const Node slot = slots[index];
      const int level = ModelLevel(index);
      slot.SetActive(level != 0);
      if (level == 0) continue;
      slot.SetSelected(slot.Name() == ModelOnShow(Player().loger));
      slot.SetOnClick([index, name = slot.Name()] { OfferModel(index, name); });
      slot.Child(0).SetText(fmt::format("Lv{}{}", level, getNick(index)));
      slot.Child(1).SetText(level < kModelTopLevel ? fmt::format("升级 {}碎片", ModelLevelCost(level))
                                                   : kAtTop);
      slot.Child(1).SetOnClick([this, index] { UpGradeRole(index); });
      slot.Find("Bonus").SetText(fmt::format("攻防血+{}%", BonusPercent(index)));
      if (Player().loger.showmode) PutModel(slot.Find("Figure"), "AModel/", slot.Name());
    }
  }

  static std::string BonusPercent(int index) { return FormatGeneral(ModelLevel(index) * 0.03f + 3); }

  static void OfferModel(int index, const std::string& name) {
    const std::string offer = fmt::format(
        "是否更换为此形象\n当前形象加成{}%攻防血\n可与其他角色叠加\n<color=green>免费角色共8个，需要背包内有一定的时装碎片才会开启兑换，分别是：1w,5w,10w,15w,20w,25w,30w,vip8</color>",
        BonusPercent(index));
    Confirm(offer, [name] {
      Player().loger.model = name;
      HelloBmob2::instance->LoadModel();
      ShowTip("更换成功");
      UIManager2::instance->SelectionDownFunction("Role");
    });
  }

  void UpGradeRole(int index) {
    const int cost = ModelLevelCost(ModelLevel(index));
    const std::int64_t held = Held(item_id::kFashionShard);
    if (held < cost) {
      ShowTip(fmt::format("时装碎片不足，无法升级{}/{}\n关卡等级大于500时离线可获得", held, cost));
    } else if (ModelLevel(index) >= kModelTopLevel) {
      ShowTip("该形象已经升到满级");
      return;
    } else if (PayItem(item_id::kFashionShard, cost)) {
      ++ModelLevel(index);
      DrawModels();
    }
    SaveLocally();
  }
};

const ScriptType<HeadIcon> kHeadIcon("HeadIcon");

}  // namespace
}  // namespace stillpeak
