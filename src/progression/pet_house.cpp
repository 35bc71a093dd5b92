/*
 * Shows the pet looks as a grid of houses and lets the player claim and wear one. A click first
 * claims the look if the player has grown into it, then redraws, then either asks to confirm the
 * change or tells how the look is got. A claim goes into loger.petlist and a confirmed choice into
 * pet.model.
 */
#include "core/lists.hpp"
#include "core/player.hpp"
#include "progression/rules/pet_looks.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/model_view.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

constexpr std::size_t kHousesPerRow = 3;

// The order of the tests matters, since a worn look may be owned too and an owned one may also
// pass HasGrownInto. The first test compares addresses, so look must be an element of kPetLooks,
// not a copy.
std::string StateOf(const PetLook& look) {
  if (&look == &CurrentLook(Player())) return "<color=yellow>出战中</color>";
  if (Owns(Player(), look.id)) return "<color=green>已拥有</color>";
  if (HasGrownInto(Player(), look)) return "<color=green>可解锁</color>";
  return look.box.empty() ? fmt::format("{}级解锁", look.level) : fmt::format("第{}个开出", look.boxCount);
}

// The pen, where the pet's look is chosen.
class PetHouse : public Script {
 public:
  void OnCreate() override {
    for (const PetLook& look : kPetLooks) {
      PutModel(House(look).Find("Figure"), "Pet/Prefab/", std::string(look.id));
      House(look).OnClick([this, &look] {
        // The claim comes first so that OnShow and CheckPet already see the look as owned.
        if (HasGrownInto(Player(), look)) AddOnce(Player().loger.petlist, look.id);
        OnShow();
        CheckPet(std::string(look.id), WayToGet(look));
      });
    }
  }

  void OnShow() override {
    for (const PetLook& look : kPetLooks) {
      const Node house = House(look);
      house.SetSelected(&look == &CurrentLook(Player()));
      house.Find("State").SetText(StateOf(look));
      house.Find("Lock").SetActive(!Owns(Player(), look.id));
      house.Find("Figure").SetActive(Player().loger.showmode);
    }
  }

 private:
  Node House(const PetLook& look) const {
    // The position in the table gives the node: index 4 is Pet1/House2, with rows counted from 0
    // and houses from 1.
    const std::size_t index = &look - kPetLooks.data();
    return Find(fmt::format("Pet{}/House{}", index / kHousesPerRow, index % kHousesPerRow + 1));
  }

  static void CheckPet(const std::string& nick, const std::string& getroad) {
    if (Owns(Player(), nick)) {
      ChangePet(nick);
    } else {
      ShowTip("你还没有获得该宠物\n" + getroad);
    }
  }

  static void ChangePet(const std::string& nick) {
    Confirm("是否更换形象\n每个宠物都会独立增加5%攻击、5%防御、5%生命\n可与其他宠物属性叠加", [nick] {
      Player().pet.model = nick;
      HelloBmob2::instance->LoadModel();
      ShowTip("更换成功");
      UIManager2::instance->SelectionDownFunction("Pet");
    });
  }
};

const ScriptType<PetHouse> kPetHouse("PetHouse");

}  // namespace
}  // namespace stillpeak
