/*
 * Draws the sockets of the equipment slot on show and moves gems between them and the bag. Each
 * change goes through EmptyIntoBag or FillFromBag, which edit the player's own gemList, and then
 * through Settle, which refreshes the slot, saves and redraws. A click on Set or Change opens the
 * list of fitting gems, and a click in that list ends in SetGem. Methods that take a `gemindex`
 * count from 1, while the free functions count sockets from 0.
 */
#include "inventory/gem_panel.hpp"

#include <utility>

#include "core/load_config.hpp"
#include "core/player.hpp"
#include "core/quality_color.hpp"
#include "inventory/bag_screen.hpp"
#include "inventory/item_rows.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "inventory/rules/gems.hpp"
#include "shell/admit.hpp"
#include "shell/head_pictures.hpp"

namespace stillpeak {
namespace {

const ScriptType<GemSet> kGemPanel("GemSet");

constexpr int kListButtons = 7;

// Looks the slot up again at each call and returns a reference, so writes through it change the
// player's data directly.
GemStone2& Sockets() {
  return Player().gemList[ShownSlot()];
}

std::string ValueText(std::string_view id, int value) {
  const std::optional<Gem> gem = ParseGem(id);
  return gem ? fmt::format("{}+{}", gem->kind.attribute, value) : "";
}

// Clears the socket before the gem is given back. The catalogue test matters because GiveItem
// reports a fault for an id it cannot find.
void EmptyIntoBag(int socket) {
  const std::string id = std::exchange(Sockets().Id(socket), kNoGem);
  Sockets().Att(socket) = 0;
  if (Tables().FindItem(id)) GiveItem(id, 1);
}

// A gem that the catalogue lacks could never be taken out again.
std::string_view Refusal(const Item2& gem) {
  if (Held(gem.id) < 1) return "背包中已经没有此宝石";
  return Tables().FindItem(gem.id) ? "" : "无效物品";
}

// The old gem leaves first, so a failed payment leaves the socket empty rather than restored;
// callers therefore check Refusal beforehand.
void FillFromBag(int socket, const Item2& gem) {
  EmptyIntoBag(socket);
  if (!PayItem(gem.id, 1)) return;
  Sockets().Id(socket) = gem.id;
  Sockets().Att(socket) = gem.att;
}

}  // namespace

void GemSet::OnCreate() {
  for (int gemindex = 1; gemindex <= kSocketCount; ++gemindex) {
    const Node socket = Socket(gemindex);
    for (const char* button : {"Set", "Change"}) {
      socket.Find(button).OnClick([this, gemindex] { ShowSelectGemPanel(gemindex); });
    }
    socket.Find("Remove").OnClick([this, gemindex] { RemoveGem(gemindex); });
  }
  for (const char* button : {"BG", "Return"}) Find(button).OnClick([this] { CloseSelectGem(); });
  Find("OneKeySet").OnClick([this] { OneKeySet(); });
  Find("OneKeyRemove").OnClick([this] { OneKeyRemove(); });
}

// Closes the list too, so that the panel does not reopen with a list drawn for an earlier socket.
void GemSet::OnHide() {
  List().Hide();
}

Node GemSet::Socket(int gemindex) const {
  return Find(fmt::format("Panel/Gem_0{0}", gemindex));
}

Node GemSet::List() const {
  return Find("Panel/SelectGem");
}

void GemSet::Init() const {
  node().Show();
  DrawEquipment(Find("Cell"), Knapsack2::instance->curE);
  Find("Piece").SetText(GetQualityColor(Knapsack2::instance->curE));
  for (int gemindex = 1; gemindex <= kSocketCount; ++gemindex) DrawSocket(gemindex);
}

void GemSet::DrawSocket(int gemindex) const {
  const int index = gemindex - 1;
  const std::string& id = Sockets().Id(index);
  const bool filled = id != kNoGem;
  const bool open = index < OpenSocketCount(Player().lv);
  const Node socket = Socket(gemindex);
  socket.SetSelected(filled);
  // Exactly one of Set, Change and Lock shows. A filled socket is never drawn as locked, even when
  // the player's level would not open it, so its gem can still be changed or removed.
  socket.Find("Set").SetActive(!filled && open);
  socket.Find("Change").SetActive(filled);
  socket.Find("Remove").SetActive(filled);
  socket.Find("Lock").SetActive(!filled && !open);
  if (filled) {
    socket.Find("Gem").SetPicture(PictureOr("UI/Prop/" + id, "UI/Emblem/Gem"));
    socket.Find("Text_03").SetText(ItemName(id));
    socket.Find("Value").SetText(ValueText(id, Sockets().Att(index)));
  } else {
    socket.Find("Gem").SetPicture("");
    socket.Find("Text_03").SetText(open ? "点击镶嵌宝石" : fmt::format("{0}级开放", kSocketLevels[index]));
    socket.Find("Value").SetText(index >= kFirstEvilSocket ? "仅限邪魔宝石" : "");
  }
}

void GemSet::ShowSelectGemPanel(int gemindex) const {
  const int index = gemindex - 1;
  if (index >= kFirstEvilSocket) ShowToast("宝石孔7、8、9只能镶嵌邪魔宝石");
  const std::vector<Item2> gems = FittingGems(*Knapsack2::instance, index);
  // Gems beyond the seventh get no button. The buttons are named from Button_00 to Button_06.
  for (int i = 0; i < kListButtons; ++i) {
    const Node button = List().Find(fmt::format("Button_0{}", i));
    button.SetActive(i < std::ssize(gems));
    if (!button.IsActive()) continue;
    const Item2& gem = gems[i];
    DrawChoice(button, gem, GetQualityColor(gem));
    button.Find("Value").SetText(ValueText(gem.id, gem.att));
    button.Find("Stock").SetText(fmt::format("持有{}", gem.Count()));
    // The handler keeps its own copy of the gem, since `gems` is gone by the time of the click.
    button.SetOnClick([this, gem, gemindex] { SetGem(gem, gemindex); });
  }
  List().Find("Empty").SetActive(gems.empty());
  List().Show();
}

// Steps back one level: the first click closes an open list, the next one the panel.
void GemSet::CloseSelectGem() const {
  (List().IsActive() ? List() : node()).Hide();
}

void GemSet::SetGem(const Item2& gem, int gemindex) const {
  // The bag may have changed since the list was drawn, so the stock is checked at the click.
  if (Refused(Refusal(gem))) {
    List().Hide();
    return;
  }
  FillFromBag(gemindex - 1, gem);
  Settle();
}

void GemSet::RemoveGem(int gemindex) const {
  EmptyIntoBag(gemindex - 1);
  Settle();
}

void GemSet::OneKeySet() const {
  for (int socket = 0; socket < OpenSocketCount(Player().lv); ++socket) {
    if (Sockets().Id(socket) != kNoGem) continue;
    // The list is fetched anew for each socket because a fill takes a gem out of the bag. The
    // first gem that Refusal accepts goes in, and refused ones are passed over without a message.
    for (const Item2& gem : FittingGems(*Knapsack2::instance, socket)) {
      if (!Refusal(gem).empty()) continue;
      FillFromBag(socket, gem);
      break;
    }
  }
  Settle();
}

void GemSet::OneKeyRemove() const {
  // Stops at the sockets open for the player's level; a filled one beyond them keeps its gem.
  for (int socket = 0; socket < OpenSocketCount(Player().lv); ++socket) EmptyIntoBag(socket);
  Settle();
}

// Ends every change, however many gems it has moved.
void GemSet::Settle() const {
  RefreshShownSlot();
  SaveLocally();
  Init();
  List().Hide();
}

}  // namespace stillpeak
