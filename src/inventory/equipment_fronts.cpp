// The operations of a piece, and of the catalogue, that draw on the running game.

#include <ranges>
#include <span>

#include "core/equipment_generation.hpp"
#include "core/equipment_text.hpp"
#include "core/equipment_upgrades.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "core/save_repair.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "net/login_role.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

// Built afresh for each piece, so the time in it is the time of that piece.
Forge LiveForge() {
  return {Player(), Tables(), Now(), Rng()};
}

// Takes the material for the next level, or tells the player why not.
bool PayForNextLevel(const Relic& relic, int level) {
  // No cost means there is no further level, so nothing is taken.
  const std::optional<int> cost = relic.CostAt(level, Tables());
  if (!cost) {
    ShowTip("已经达到最高等级");
    return false;
  }
  if (PayItem(relic.material, *cost)) return true;
  ShowTip(fmt::format("材料不足，需要<color=red>{}/{}</color>个{}{}", Held(relic.material), *cost,
                      Tables().ColoredName(relic.material), relic.materialHint));
  return false;
}

// SetLevel runs even when the payment fails, then with the present level. A relic at 7 goes to 8
// when paid for; otherwise it is set to 7 again.
void MakeOrRaise(const Relic& relic, Equipment2& piece, bool make) {
  if (make) {
    relic.Make(piece, Player().loger, Tables(), Now());
  } else {
    const bool paid = PayForNextLevel(relic, piece.level);
    relic.SetLevel(piece, paid ? piece.level + 1 : piece.level, Tables());
  }
  UIManager2::instance->UpdateEquip();
  UIManager2::instance->UpdateALLUI();
}

// Digests are too dear to compute for every drop, so a piece gets its own when it is first looked at.
void FillDigest(const Equipment2& shown, std::span<Equipment2> list) {
  if (shown.mde != kNoDigest) return;
  // The digest goes into the list's own entry, because `shown` is const and may be a copy. The
  // search starts at the back, where Reforge, for one, adds its pieces.
  for (Equipment2& piece : list | std::views::reverse) {
    if (piece.id != shown.id) continue;
    piece.mde = shown.GetMde();
    return;
  }
}

}  // namespace

// The level must be set beforehand: it is read from this piece, and then the whole piece is
// replaced by the generated one.
void Equipment2::CreatEquipment(const std::string& _made) {
  *this = GenerateDrop(level, _made, LiveForge());
}

void Equipment2::CreatEquipment(const std::string& _made, int ar) {
  *this = GenerateAimed(level, _made, ar, LiveForge());
}

// True makes the relic anew without payment; false pays for the next level.
void Equipment2::CreatArtifact(bool init) {
  MakeOrRaise(kArtifactRelic, *this, init);
}

void Equipment2::CreatAnQi(bool init) {
  MakeOrRaise(kHiddenWeaponRelic, *this, init);
}

// Takes no star stones itself. The caller has to collect them first, as the star-up dialog does.
void Equipment2::AddStar() {
  const StarOutcome outcome = RaiseStar(*this, Tables());
  if (!outcome.raised) {
    ShowTip(outcome.message);
    return;
  }
  Knapsack2::instance->OpenBag("Equipment");
  UIManager2::instance->UpdateEquip();
  ShowToast(outcome.message);
}

// A bodyindex of -1 stands for a piece in the bag, and any other value for a worn one; the number
// is not used beyond that.
void Equipment2::ShowEquipment(int bodyindex, Node gse) {
  Knapsack2& bag = *Knapsack2::instance;
  PlayerCopy& player = Player();
  const bool worn = bodyindex != -1;
  // Both panels may still be open for the piece shown before, so they are closed before curE
  // changes under them.
  bag.showequip.Find("GemPanel").Hide();
  bag.showequip.Find("EnhanceEquipment").Hide();

  GetCE();
  FillDigest(*this, worn ? std::span<Equipment2>(player.equipList) : bag.equipmentlist);
  // Has to come before EquipPanelIsBody, which draws curE and not this piece.
  bag.curE = *this;
  bag.EquipPanelIsBody(worn);
  gse.SetText(DescribeEquipment(*this, worn ? PiecePlace::Worn : PiecePlace::Bag, player, Tables(),
                                LoginRole::instance->lm));
  gse.Parent().Show();
}

void LoadConfig::UpdateLibrary() const {
  RefreshFromCatalogue(Player(), Knapsack2::instance->itemlist, *this);
}

}  // namespace stillpeak
