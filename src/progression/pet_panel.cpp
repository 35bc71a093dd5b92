/*
 * Runs the pet's page: its tabs, renaming, and levelling with pet pills. A press on the level
 * button repeats FeedPet, which steps the kPet track, then saves and redraws through OnShow. The
 * attribute and price texts are read from the same track, so a new level shows after that redraw.
 * Renaming happens in a separate dialog, which checks the name before anything changes.
 */
#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"
#include "net/rules/nick.hpp"
#include "progression/gauge.hpp"
#include "progression/rules/pet_looks.hpp"
#include "progression/upgrade_track.hpp"
#include "shell/admit.hpp"
#include "shell/model_view.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

// Column numbers in the pet track's table, so their order must match it.
enum PetColumn { kAttack = 1, kDefence, kMaxHp, kTrueHit };

constexpr int kStepsPerPress = 5;
constexpr int kDisplayOffset = 4;  // shown figures lie this much above the real ones
constexpr char kNameDialog[] = "OtherPanel/ChangePetNick";

constexpr UpgradeTrack kPet{kPetTrack, [](PlayerCopy& p) -> int& { return p.pet.level; }, item_id::kPetPill};

constexpr std::pair<const char*, const char*> kTabs[] = {{"TopFunction/Att", "AttPanel"},
                                                         {"TopFunction/Skill", "SkillPanel"},
                                                         {"TopFunction/ShouLan", "ShouLanPanel"}};

// Gives the first fault found, or an empty view for an acceptable name. The views point at string
// literals and stay valid after the call. The length is counted in UTF-16 units, so a common
// Chinese character counts as one although it takes three bytes in UTF-8.
std::string_view FaultOfName(const std::string& name) {
  if (name.empty()) return "你还没有输入昵称";
  if (Utf16Length(name) > kMaxNickLength) return "昵称不能超过7个字符";
  if (Tables().HasBlockingWord(name)) return "昵称中含有敏感词汇，请去除后再尝试";
  return "";
}

void Rename() {
  const std::string name = At(kNameDialog).Find("InputField").Text();
  if (Refused(FaultOfName(name))) return;
  Player().pet.nick = name;
  ShowToast("改名成功");
  At(kNameDialog).Hide();
  UIManager2::instance->SelectionDownFunction("Pet");
  SaveAndUpload();
}

// One level, paid with pills.
bool FeedPet() {
  // The price must be read before Step, since afterwards Cost would answer for the new level.
  const std::optional<int> pills = kPet.Cost();
  if (!kPet.Step()) return false;
  AddTo(Player().pet.reduce, *pills);
  return true;
}

std::string WhyNotFed() {
  const std::optional<int> pills = kPet.Cost();
  if (!pills) return kAtTop;
  return fmt::format("需要{}/{}枚宠物升级丹\n关卡等级大于200时离线可获得", kPet.Funds(), *pills);
}

// The Pet tab.
class PetPanel : public Script {
 public:
  void OnCreate() override {
    for (const auto& tab : kTabs) Find(tab.first).OnClick([this, &tab] { OpenPanel(tab.second); });
    Find("AttPanel/LevelUp").OnClick([this] { LevelUp(); });
    Find("AttPanel/ChangeNick").OnClick(ChangeNick);
  }

  void OnShow() override {
    WriteAttributes();
    WriteNextLevel();
    OpenPanel("AttPanel");
    LoadModel();
  }

 private:
  void OpenPanel(std::string_view state) const {
    for (const auto& [button, panel] : kTabs) Find(panel).SetActive(panel == state);
    // The model lies outside the tab panels, so it is switched separately: it shows with the
    // attribute panel, and only while showmode is on.
    At("Model/LoadPetModel").SetActive(state == "AttPanel" && Player().loger.showmode);
  }

  static void LoadModel() {
    PutModel(At("Model/LoadPetModel"), "Pet/Prefab/", std::string(CurrentLook(Player()).id));
  }

  static void ChangeNick() {
    At(kNameDialog).Show();
    At(kNameDialog).Find("Create").SetOnClick(Rename);
  }

  void LevelUp() {
    // Feeding stops at the first step that fails. Pills for three levels give three levels and no
    // tip; the reason is shown only when not even one was taken.
    int steps = 0;
    while (steps < kStepsPerPress && FeedPet()) ++steps;
    if (steps == 0) ShowTip(WhyNotFed());
    SaveLocally();
    RefreshTopBar();
    OnShow();
  }

  void WriteAttributes() const {
    const auto shown = [](PetColumn column) { return kPet.Current().Int64(column) + kDisplayOffset; };
    Find("AttPanel/LeftAtt")
        .SetText(
            fmt::format("等级：{}\n攻击：{}\n真实伤害：{}", kPet.Level(), shown(kAttack), shown(kTrueHit)));
    Find("AttPanel/RightAtt")
        .SetText(
            fmt::format("昵称：{}\n防御：{}\n生命：{}", Player().pet.nick, shown(kDefence), shown(kMaxHp)));
    Find("SkillPanel/TrueHit").SetText(fmt::format("真实伤害：{}", shown(kTrueHit)));
  }

  void WriteNextLevel() const {
    // A difference of two rows, so kDisplayOffset plays no part: rows of 100 and 120 show as 104
    // and then 124, a gain of 20 either way.
    const auto gain = [](PetColumn column) {
      return kPet.Next().Int64(column) - kPet.Current().Int64(column);
    };
    const std::optional<int> cost = kPet.Cost();
    const Node page = Find("AttPanel");
    page.Find("Next").SetText(cost ? fmt::format("下一级　攻击+{}　防御+{}　生命+{}　真实伤害+{}",
                                                 gain(kAttack), gain(kDefence), gain(kMaxHp), gain(kTrueHit))
                                   : kAtTop);
    DrawPrice(page, "升级消耗宠物升级丹", kPet.Funds(), cost);
    LabelStepButton(page.Find("LevelUp"), "升级", /*atTop=*/!cost);
  }
};

const ScriptType<PetPanel> kPetPanel("PetPanel");

}  // namespace
}  // namespace stillpeak
