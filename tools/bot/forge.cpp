// Enhancement, gems and the divine outfit.

#include <algorithm>
#include <span>

#include "bot/routines.hpp"
#include "core/item_ids.hpp"
#include "inventory/rules/blessing_items.hpp"
#include "inventory/rules/divine_outfit.hpp"
#include "inventory/rules/enhancement.hpp"
#include "inventory/rules/gem_merge.hpp"
#include "inventory/rules/gems.hpp"

namespace stillpeak::bot {
namespace {

constexpr char kEnhancePanel[] = "ShowEquipment/EnhanceEquipment";
constexpr int kEnhancementLevel = 80;
constexpr int kGuardFromStep = 25;  // below it a better chance is worth more than a guard against drops
constexpr int kTriesPerPurchase = 10;
constexpr int kMergeAllLevel = 200;
constexpr int kResonanceLevel = 120;
constexpr int kSublimationLevel = 500;
constexpr int kTopMergedGrade = kHighestMergedLevel + 1;

std::string BlessingFor(int step) {
  if (step < kBlessingsFromLevel) return "";
  if (step < kGuardFromStep) return item_id::kTianGangStone;
  return MyBag().CountOf(item_id::kSuperStone) > 0 ? item_id::kSuperStone : item_id::kBlessingStone;
}

// Stones are bought ten tries ahead.
bool StockUp(Hands& hands, Purse& purse, const std::string& id) {
  return id.empty() || MyBag().CountOf(id) > 0 ||
         Procure(hands, purse, Fund::Enhancement, id, kTriesPerPurchase);
}

void ChooseBlessing(Hands& hands, const std::string& id, int step) {
  const std::vector<Item2> listed = UsableBlessings(MyBag(), step);
  hands.Press(fmt::format("{}/BlessingProp", kEnhancePanel));
  hands.Press(fmt::format("{}/Panel/SelectBless/Button_{}", kEnhancePanel,
                          std::ranges::find(listed, id, &Item2::id) - listed.begin()));
}

// Tries while the stones last and the same blessing suits. False when no try was allowed.
bool EnhanceSlot(Hands& hands, int slot, const std::string& blessing) {
  const int& step = Me().strongList[slot];
  const int tries = Me().loger.qhALL.QH;
  const int target = step < kBlessingsFromLevel ? step / 5 * 5 + 5 : step + 1;
  OpenWornPiece(hands, slot);
  hands.Press("ShowEquipment/Strong");
  if (!blessing.empty()) ChooseBlessing(hands, blessing, step);
  for (int before = -1; before != Me().loger.qhALL.QH && step < target && BlessingFor(step) == blessing;) {
    before = Me().loger.qhALL.QH;
    hands.Tap(fmt::format("{}/Sure", kEnhancePanel));
    if (!hands.Shown(kEnhancePanel)) break;
  }
  hands.Leave(kEnhancePanel);
  hands.Leave("ShowEquipment", "Close");
  return Me().loger.qhALL.QH != tries;
}

void MergeGems(Hands& hands) {
  for (int grade = 1; grade <= kHighestMergedLevel; ++grade) {
    if (PossibleMerges(MyBag(), grade, Me().lv < kMergeAllLevel).empty()) continue;
    if (!hands.Shown("Other/GemMerge")) {
      hands.OpenTab("Other");
      hands.Press("Other/DongFuPanel/Shop/GemMerge");
    }
    hands.Press(fmt::format("Other/GemMerge/Button_0{}", Me().lv < kMergeAllLevel ? grade - 1 : 8));
  }
  hands.Leave("Other/GemMerge");
}

struct Socket {
  int slot;
  int index;

  int Value() const { return Me().gemList[slot].Att(index); }
};

// The open socket with the poorest gem, among those from `first` to before `end` of each piece.
std::optional<Socket> PoorestSocket(int first, int end) {
  std::optional<Socket> poorest;
  for (int index = first; index < std::min(end, OpenSocketCount(Me().lv)); ++index) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
      const Socket socket{slot, index};
      if (!Me().equipList[slot].IsEmpty() && (!poorest || socket.Value() < poorest->Value()))
        poorest = socket;
    }
  }
  return poorest;
}

// The place in the panel's list of the dearest gem that beats the socket's own.
std::optional<int> BetterGem(Socket socket) {
  constexpr int kListed = 7;
  const std::vector<Item2> gems = FittingGems(MyBag(), socket.index);
  for (int place = 0; place < std::min<int>(std::ssize(gems), kListed); ++place) {
    if (gems[place].att > socket.Value()) return place;
  }
  return std::nullopt;
}

void OpenSockets(Hands& hands, int slot) {
  OpenWornPiece(hands, slot);
  hands.Press("ShowEquipment/Gem");
}

void CloseSockets(Hands& hands) {
  hands.Leave("ShowEquipment/GemPanel");
  hands.Leave("ShowEquipment", "Close");
}

// Buys the cheapest gem that beats the socket's own; the sockets of a piece take the three kinds in turn.
bool BuyGemFor(Hands& hands, Purse& purse, Socket socket) {
  constexpr int kPlainKinds[] = {kStrengthGems.base, kEnduranceGems.base, kStaminaGems.base};
  const bool evil = socket.index >= kFirstEvilSocket;
  const int kind = evil ? kEvilGems.base : kPlainKinds[socket.index % std::size(kPlainKinds)];
  for (int grade = 1; grade <= kTopMergedGrade; ++grade) {
    const Item2 gem = Tables().Item(std::to_string(kind + grade));
    if (gem.att > socket.Value()) return Procure(hands, purse, evil ? Fund::EvilGems : Fund::Gems, gem.id, 1);
  }
  return false;
}

void FillSockets(Hands& hands, Purse& purse, int first, int end) {
  constexpr int kMostChangesInAVisit = 8;
  for (int change = 0; change < kMostChangesInAVisit; ++change) {
    const std::optional<Socket> socket = PoorestSocket(first, end);
    if (!socket || !(BetterGem(*socket) || BuyGemFor(hands, purse, *socket))) return;
    OpenSockets(hands, socket->slot);
    hands.Press(fmt::format("ShowEquipment/GemPanel/Panel/Gem_0{}/{}", socket->index + 1,
                            socket->Value() == 0 ? "Set" : "Change"));
    hands.Press(fmt::format("ShowEquipment/GemPanel/Panel/SelectGem/Button_0{}", BetterGem(*socket).value()));
    CloseSockets(hands);
  }
}

void RaiseAllGems(Hands& hands, const std::string& button, const std::string& panel) {
  OpenSockets(hands, slot::kSword);
  hands.Press("ShowEquipment/GemPanel/Overview");
  hands.Press("OtherPanel/GemShow/" + button);
  hands.Press("OtherPanel/" + panel + "/Image/Sure");
  hands.Leave("OtherPanel/" + panel + "/Image");
  hands.Leave("OtherPanel/GemShow", "Close");
  CloseSockets(hands);
}

}  // namespace

void Enhance(Hands& hands, Purse& purse) {
  while (Me().lv >= kEnhancementLevel) {
    const auto steps = std::span(Me().strongList).first(kBasicSlotCount);
    const auto lowest = std::ranges::min_element(steps);
    const std::string blessing = BlessingFor(*lowest);
    if (EnhancementCeiling(Me().lv, *lowest, blessing)) return;
    if (!StockUp(hands, purse, item_id::kEnhanceStone) || !StockUp(hands, purse, blessing)) return;
    if (!EnhanceSlot(hands, static_cast<int>(lowest - steps.begin()), blessing)) return;
  }
}

void SetGems(Hands& hands, Purse& purse) {
  if (OpenSocketCount(Me().lv) == 0) return;
  MergeGems(hands);
  FillSockets(hands, purse, 0, kFirstEvilSocket);
  FillSockets(hands, purse, kFirstEvilSocket, kSocketCount);
  if (Me().lv >= kResonanceLevel &&
      MyBag().CountOf(item_id::kStarlightStone) >= ResonanceCost(Me().gemGongMing)) {
    RaiseAllGems(hands, "GongMing", "GongMingPanel");
  }
  if (Me().lv >= kSublimationLevel &&
      Procure(hands, purse, Fund::Sublimation, item_id::kStrengthGem9, SublimationCost(Me().gemBless))) {
    RaiseAllGems(hands, "ZhuFu", "ShengHuaPanel");
  }
}

void RaiseOutfit(Hands& hands, Purse& purse) {
  constexpr char kDetail[] = "OtherPanel/ShowShenZhuangEquipment";
  while (Me().jatt.shenxiang == kNiTianAspect) {
    const auto pieces = std::span(Me().shenZhuang).first(kBasicSlotCount);
    const auto lowest = std::ranges::min_element(pieces, {}, &EquipShenZhuang::lv);
    if (lowest->lv >= kHighestOutfitLevel) return;
    if (!Procure(hands, purse, Fund::Outfit, item_id::kOutfitShard, OutfitStepCost(lowest->lv))) return;
    OpenRolePage(hands, "ShenZhuang");
    hands.PressAndConfirm(
        fmt::format("Role/ShenZhuangPanle/Equipment/Equipment_{:02}/ButtonNoText", lowest - pieces.begin()));
    if (hands.Shown(kDetail)) hands.PressAndConfirm(fmt::format("{}/Upgrade", kDetail));
    hands.Leave(kDetail, "Close");
  }
}

}  // namespace stillpeak::bot
