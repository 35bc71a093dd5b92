/*
 * Runs the page on which the player selects a skill slot, upgrades its skill, swaps it with
 * another and stores the order for a kind of fight. The shared state is curselect: a click on a
 * slot sets it, and Selected turns it into a reference into the active bar, on which upgrades and
 * swaps work. Changes to the bar or to a preset end in Refresh, which redraws the page from the
 * player's data.
 */
#include "core/player.hpp"
#include "inventory/items.hpp"
#include "progression/gauge.hpp"
#include "progression/rules/skills.hpp"
#include "shell/admit.hpp"
#include "shell/head_pictures.hpp"

namespace stillpeak {
namespace {

// An order of the skills kept for one kind of fight.
struct Preset {
  const char* row;
  const char* fights;
  SkillBar PlayerCopy::*bar;
};

constexpr Preset kPresets[] = {{"SkillGroup/Button_05", "关卡", &PlayerCopy::skilllistLV},
                               {"SkillGroup/Button_06", "副本", &PlayerCopy::skilllistCopy},
                               {"SkillGroup/Button_07", "BOSS", &PlayerCopy::skilllistBOSS},
                               {"SkillGroup/Button_08", "秘境", &PlayerCopy::skilllistMJ},
                               {"SkillGroup/Button_09", "其他", &PlayerCopy::skilllistOther}};

// A skill looks like the book that teaches it.
std::string SkillPicture(const SkillInfo& skill) {
  return PictureOr("UI/Prop/" + skill.id, "UI/Emblem/Fight");
}

Node SlotButton(Node owner, int slot) {
  // Slot 3 becomes Button_03. On the page itself the names from Button_05 on belong to kPresets,
  // so a bar of more than five slots would run into them.
  return owner.Find(fmt::format("SkillGroup/Button_{:02}", slot));
}

void ViewSkill(std::string state, const SkillBar& lili) {
  for (const SkillInfo& skill : lili) state += "\n" + GetSkillNick(skill, Player());
  ShowTip(state);
}

// The skill page: levels the skills, orders the active bar and stores that order for each kind of fight.
class Skill2 : public Script {
 public:
  void OnCreate() override {
    Find("Introduce/Upgrade").OnClick([this] { Upgrade(); });
    for (int slot = 0; slot < kSkillBarSize; ++slot) {
      // The slot is captured by value because the loop variable is gone when the click comes. The
      // page's buttons select a slot, and the same names under SelectSkill choose where its skill
      // goes.
      SlotButton(node(), slot).OnClick([this, slot] {
        curselect = slot;
        NewMethod();
      });
      SlotButton(Find("SelectSkill"), slot).OnClick([this, slot] { SwapWith(slot); });
    }
    for (const Preset& preset : kPresets) {
      Find(preset.row).Find("View").OnClick([&preset] {
        ViewSkill(fmt::format("{}当前的技能顺序为：", preset.fights), Player().*preset.bar);
      });
      Find(preset.row).Find("Save").OnClick([this, &preset] {
        Player().*preset.bar = Player().skilllist;
        Refresh();
      });
    }
  }

  void OnShow() override {
    // The chooser may still be open from the last visit.
    Find("SelectSkill").Hide();
    Refresh();
  }

 private:
  // The reference depends on curselect at the time of the call and can be written through,
  // although the method is const.
  SkillInfo& Selected() const { return Player().skilllist[curselect]; }

  // Opens the chooser of the selected skill's new place.
  void NewMethod() {
    Refresh();
    // Refresh draws only the page's own bar, so the chooser's copy needs its own drawing.
    DrawBar(Find("SelectSkill"));
    Find("SelectSkill").Show();
  }

  void SwapWith(int slot) {
    // The selection stays on its slot, not on the skill: with slot 0 selected, choosing 3 leaves
    // slot 0 selected with the skill that came from 3. Choosing the selected slot itself changes
    // nothing.
    std::swap(Selected(), Player().skilllist[slot]);
    Find("SelectSkill").Hide();
    ShowToast("更换技能顺序成功");
    Refresh();
  }

  void Upgrade() {
    // The terms are worked out anew at the click, so the button needs no disabling when DrawTerms
    // shows a refusal.
    const auto [pages, refusal] = UpgradeTermsOf(Selected(), Player());
    if (Refused(refusal)) return;
    if (!PayItems({pages})) {
      ShowTip(fmt::format("材料不足，需要{}*{}/{}", ItemName(pages.id), Held(pages.id), pages.count));
      return;
    }
    // The level rises only after PayItems has succeeded, and UpdateSkillLV runs before the save
    // and the redraw so that both come after its work.
    ++Selected().level;
    ShowToast("技能升级成功");
    Player().UpdateSkillLV();
    SaveLocally();
    Refresh();
  }

  void Refresh() const {
    DrawBar(node());
    Find("Introduce/Icon").SetPicture(SkillPicture(Selected()));
    Find("Introduce/Text").SetText(GetSkillIntroduce(Selected(), Player(), Tables()));
    DrawTerms(UpgradeTermsOf(Selected(), Player()));
    for (const Preset& preset : kPresets) {
      Find(preset.row).Find("SkillIntroduced").SetText(ViewSkillShort(Player().*preset.bar));
    }
  }

  void DrawBar(Node owner) const {
    for (int slot = 0; slot < kSkillBarSize; ++slot) {
      const SkillInfo& skill = Player().skilllist[slot];
      const Node button = SlotButton(owner, slot);
      button.Find("Icon").SetPicture(SkillPicture(skill));
      button.Find("Text").SetText(GetSkillNick(skill, Player()));
      button.SetSelected(slot == curselect);
    }
  }

  void DrawTerms(const SkillUpgrade& terms) const {
    const bool open = terms.refusal.empty();
    Find("Introduce/Price").SetActive(open);
    Find("Introduce/Upgrade").SetSelected(!open);
    Find("Introduce/Refusal").SetActive(!open);
    Find("Introduce/Refusal").SetText(std::string(terms.refusal));
    // Refused terms carry no pages, so a price is drawn only for an open step.
    if (open) ShowItemPrice(Find("Introduce/Price"), "升级消耗", terms.pages);
  }

  int curselect = 0;  // the selected slot of the active bar
};

const ScriptType<Skill2> kSkillPanel("Skill2");

}  // namespace
}  // namespace stillpeak
