// What a player tries once, when the chance comes.

#include <algorithm>

#include "bot/routines.hpp"
#include "core/item_ids.hpp"
#include "inventory/rules/gems.hpp"
#include "progression/rules/wardrobe.hpp"

namespace stillpeak::bot {
namespace {

constexpr int kSettledLevel = 250;  // by then there are coins to spare
constexpr int kFledgedWings = 10;

// The log of spent items serves as the memory here, so a routine that used its item once stays
// quiet on later visits.
bool HasSpent(const char* id) {
  return std::ranges::count(Me().logreduce, Tables().Item(id).nick, &LogPropReduce::nick) > 0;
}

// The free points then come back in one heap, and later ones even them out.
void ResetPointsOnce(Hands& hands) {
  if (MyBag().CountOf(item_id::kPointResetPill) > 0) Use(hands, item_id::kPointResetPill);
}

void StoreSkillOrder(Hands& hands) {
  // A first boss skill that is set shows that an order was stored before.
  if (Me().loger.tf == 0 || Me().skilllistBOSS[0].id != kNoSkill) return;
  OpenRolePage(hands, "Skill");
  hands.Press("Role/SkillPanel/SkillGroup/Button_07/Save");
}

void ConvertGem(Hands& hands) {
  if (Me().lv < kSettledLevel || HasSpent(item_id::kGemConversionCharm)) return;
  const std::vector<Item2> gems = ConvertibleGems(MyBag());
  // The gems are looked up before the purchase, so that no charm is bought with nothing to
  // convert. A failed purchase ends the routine before the charm's panel is needed.
  if (gems.empty() || !Buy(hands, item_id::kGemConversionCharm, 1)) return;
  Use(hands, item_id::kGemConversionCharm);
  hands.Press("OtherPanel/GemChange/SelectPanel/Button (0)");
  // The first gem found decides the target: a stamina gem goes to Attack, one of another type to
  // HP.
  hands.PressAndConfirm(gems[0].smallType == kStaminaGems.smallType ? "OtherPanel/GemChange/Attack"
                                                                    : "OtherPanel/GemChange/HP");
  hands.Leave("OtherPanel/GemChange");
}

void ChangeName(Hands& hands) {
  if (Me().lv < kSettledLevel || HasSpent(item_id::kRenameCard) || !Buy(hands, item_id::kRenameCard, 1))
    return;
  Use(hands, item_id::kRenameCard);
  hands.Type("OtherPanel/ChangeNick/InputField", "静峰常客");
  hands.PressAndConfirm("OtherPanel/ChangeNick/Create");
}

void NamePet(Hands& hands) {
  // A pet that still bears the name of a fresh Pet counts as unnamed. Level 0 means that there is
  // no pet yet.
  if (Me().pet.level == 0 || Me().pet.nick != Pet().nick) return;
  hands.OpenTab("Pet");
  hands.Press("Pet/AttPanel/ChangeNick");
  hands.Type("OtherPanel/ChangePetNick/InputField", "阿炎");
  hands.Press("OtherPanel/ChangePetNick/Create");
}

void WearFrame(Hands& hands) {
  // An empty headSide means that no frame was chosen. The list must hold something, because the
  // first tile is pressed below.
  if (!Me().loger.headSide.empty() || ListedFrames(Me().loger, Tables().achievements).empty()) return;
  OpenWardrobe(hands, "Side");
  hands.PressAndConfirm("Other/DressPanel/HeadIcon/Viewport/Content/SelectMonster0_0");
}

void WearIcon(Hands& hands) {
  if (!Me().loger.headIcon.empty() || Me().loger.iconlist.empty()) return;
  OpenWardrobe(hands, "Icon");
  hands.PressAndConfirm("Other/DressPanel/HeadIcon/Viewport/Content/SelectMonster0_0");
}

void SpreadWings(Hands& hands) {
  // Once the flag is clear the button is left alone, so later visits do not press it again.
  if (Me().loger.chibangLV < kFledgedWings || !Me().loger.closeChi2) return;
  OpenCavePage(hands, "DongFuPanel/ShenZhuang/ChiBang");
  hands.PressAndConfirm("Other/ChiBangPanel/Close");
}

}  // namespace

void TryCuriosities(Hands& hands) {
  // Each routine tests the record or the bag itself and returns early when there is nothing to do,
  // so the whole list can run on every visit.
  for (const auto routine : {ResetPointsOnce, StoreSkillOrder, ConvertGem, ChangeName, NamePet, WearFrame,
                             WearIcon, SpreadWings}) {
    routine(hands);
  }
}

}  // namespace stillpeak::bot
