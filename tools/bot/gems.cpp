// Merging and socketing gems, and the two upgrades that hold for all of them.

#include "inventory/rules/gems.hpp"

#include <algorithm>

#include "bot/routines.hpp"
#include "core/item_ids.hpp"
#include "inventory/rules/gem_merge.hpp"

namespace stillpeak::bot {
namespace {

constexpr int kMergeAllLevel = 200;
constexpr int kResonanceLevel = 120;
constexpr int kSublimationLevel = 500;
// Merging the highest mergeable grade gives the one above it, so purchases consider that grade
// too.
constexpr int kTopMergedGrade = kHighestMergedLevel + 1;

void MergeGems(Hands& hands) {
  for (int grade = 1; grade <= kHighestMergedLevel; ++grade) {
    // The bag is read afresh for each grade, from low to high, so that what one press yields can
    // count towards the next grade. From level 200 the one button 8 serves, and later passes press
    // it again only if merges remain.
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

  // Reads the live gem list, so the value changes as soon as the socket is refilled; an empty
  // socket counts as 0.
  int Value() const { return Me().gemList[slot].Att(index); }
};

// The open socket with the poorest gem, among those from `first` to before `end` of each piece.
std::optional<Socket> PoorestSocket(int first, int end) {
  std::optional<Socket> poorest;
  // Sockets that the level hasn't opened yet are cut off here. With the index in the outer loop
  // and a strict comparison, equally poor sockets are filled across all pieces before the next
  // index is begun.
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
  // Only the first seven gems have a button in the panel, so a better one further down is not
  // considered.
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
  // The plain kinds repeat every three sockets: index 4 gives 4 % 3 = 1, an endurance gem.
  const int kind = evil ? kEvilGems.base : kPlainKinds[socket.index % std::size(kPlainKinds)];
  for (int grade = 1; grade <= kTopMergedGrade; ++grade) {
    const Item2 gem = Tables().Item(std::to_string(kind + grade));
    // The first grade that beats the socket decides, even if the fund can't pay for it; dearer
    // grades aren't tried.
    if (gem.att > socket.Value()) return Procure(hands, purse, evil ? Fund::EvilGems : Fund::Gems, gem.id, 1);
  }
  return false;
}

void FillSockets(Hands& hands, Purse& purse, int first, int end) {
  constexpr int kMostChangesInAVisit = 8;
  for (int change = 0; change < kMostChangesInAVisit; ++change) {
    const std::optional<Socket> socket = PoorestSocket(first, end);
    // The test is whether a place exists, so place 0 counts as found. The bag comes first, and a
    // gem is bought only when the bag has none that is better.
    if (!socket || !(BetterGem(*socket) || BuyGemFor(hands, purse, *socket))) return;
    OpenSockets(hands, socket->slot);
    hands.Press(fmt::format("ShowEquipment/GemPanel/Panel/Gem_0{}/{}", socket->index + 1,
                            socket->Value() == 0 ? "Set" : "Change"));
    // Looked up again because the gem may have been bought just now, which changes the list and
    // its places. The place, counted from 0, is also the button's number.
    hands.Press(fmt::format("ShowEquipment/GemPanel/Panel/SelectGem/Button_0{}", BetterGem(*socket).value()));
    CloseSockets(hands);
  }
}

void RaiseAllGems(Hands& hands, const std::string& button, const std::string& panel) {
  // These upgrades hold for all gems, so any one piece would lead to them; the sword is used as
  // the fixed way in.
  OpenSockets(hands, slot::kSword);
  hands.Press("ShowEquipment/GemPanel/Overview");
  hands.Press("OtherPanel/GemShow/" + button);
  hands.Press("OtherPanel/" + panel + "/Image/Sure");
  hands.Leave("OtherPanel/" + panel + "/Image");
  hands.Leave("OtherPanel/GemShow", "Close");
  CloseSockets(hands);
}

}  // namespace

void SetGems(Hands& hands, Purse& purse) {
  if (OpenSocketCount(Me().lv) == 0) return;
  // Merging comes first so that the merged gems can go into the sockets below.
  MergeGems(hands);
  FillSockets(hands, purse, 0, kFirstEvilSocket);
  FillSockets(hands, purse, kFirstEvilSocket, kSocketCount);
  if (Me().lv >= kResonanceLevel &&
      MyBag().CountOf(item_id::kStarlightStone) >= ResonanceCost(Me().gemGongMing)) {
    RaiseAllGems(hands, "GongMing", "GongMingPanel");
  }
  // Procure stands last in the condition, so nothing is bought for sublimation below its level.
  // Resonance above has no fund: it waits until enough stones are in the bag.
  if (Me().lv >= kSublimationLevel &&
      Procure(hands, purse, Fund::Sublimation, item_id::kStrengthGem9, SublimationCost(Me().gemBless))) {
    RaiseAllGems(hands, "ZhuFu", "ShengHuaPanel");
  }
}

}  // namespace stillpeak::bot
