// The pet, and the character's looks.

#include "bot/routines.hpp"
#include "core/item_ids.hpp"
#include "progression/rules/pet_looks.hpp"
#include "progression/rules/track.hpp"
#include "progression/rules/wardrobe.hpp"

namespace stillpeak::bot {
namespace {

constexpr int kPetLevel = 205;
constexpr int kDressLevel = 130;
constexpr std::size_t kHousesPerRow = 3;
constexpr const char* kModels[] = {"HaoYu", "XiaoYing", "YaYi",    "LingXiang", "YouZi",
                                   "YaMei", "LiNa",     "MengFei", "KaLun",     "XueLi"};

// The cheapest model not yet owned, which is worth a hundred levels of the others.
std::optional<int> NextModelPrice() {
  std::optional<int> cheapest;
  for (int index = 0; index < kModelCount; ++index) {
    const int price = ModelPrice(index);
    // Models without a positive price are passed over, and a level of 0 marks one that isn't
    // owned.
    if (price > 0 && Me().loger.modelLv3[index] == 0 && (!cheapest || price < *cheapest)) cheapest = price;
  }
  return cheapest;
}

void RaiseModels(Hands& hands) {
  for (int index = 0; index < std::ssize(kModels); ++index) {
    // Kept as a reference so that the lambda below sees the level rise after each tap; a copy
    // would end the tapping after the first one.
    const int& level = Me().loger.modelLv3[index];
    if (level == 0 || level >= kModelTopLevel) continue;
    // Too few shards for one model ends the round, even if a later one might cost less.
    if (MyBag().CountOf(item_id::kFashionShard) < ModelLevelCost(level)) return;
    OpenWardrobe(hands, "Role");
    hands.TapWhileGaining(fmt::format("Other/DressPanel/RolePanel/{}/LevelUp", kModels[index]),
                          [&] { return level; });
  }
}

}  // namespace

void TendPet(Hands& hands) {
  const std::optional<int> cost = kPetTrack.CostFrom(Tables(), Me().pet.level);
  if (Me().lv < kPetLevel || !cost || MyBag().CountOf(item_id::kPetPill) < *cost) return;
  hands.OpenTab("Pet");
  // Taps until the level stops changing, so the last tap is the one that gains nothing.
  hands.TapWhileGaining("Pet/AttPanel/LevelUp", [] { return Me().pet.level; });

  for (std::size_t i = 0; i < kPetLooks.size(); ++i) {
    // Skips looks already owned and those the pet hasn't grown into yet.
    if (Owns(Me(), kPetLooks[i].id) || !HasGrownInto(Me(), kPetLooks[i])) continue;
    hands.Press("Pet/TopFunction/ShouLan");
    // Pets are numbered from 0 and houses from 1, three to a row: look 4 is Pet1/House2.
    hands.PressAndConfirm(
        fmt::format("Pet/ShouLanPanel/Pet{}/House{}", i / kHousesPerRow, i % kHousesPerRow + 1));
  }
}

void OpenWardrobe(Hands& hands, const std::string& tab) {
  OpenCavePage(hands, "DongFuPanel/Shop/DressUp");
  hands.Press("Other/DressPanel/HeadIcon/Menu/" + tab);
}

void DressUp(Hands& hands) {
  if (Me().lv < kDressLevel) return;
  const std::int64_t shards = MyBag().CountOf(item_id::kFashionShard);
  if (const std::optional<int> price = NextModelPrice()) {
    // While a model is still to be had, shards are saved for it and none go into levels. Levels
    // are raised only once no priced model is left.
    if (shards < *price) return;
    OpenWardrobe(hands, "Role");
    // Accepts the dialog that is open once the role tab has been pressed; without one, this does
    // nothing.
    hands.Confirm();
  } else {
    RaiseModels(hands);
  }
}

}  // namespace stillpeak::bot
