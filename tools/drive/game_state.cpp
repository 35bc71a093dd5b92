/*
 * Reads the open dialogs, the log, the player and the bag from the game's live objects, and gives
 * them as nodes, texts or JSON. Present guards the pointers on the way.
 */
#include "drive/game_state.hpp"

#include "core/json.hpp"
#include "core/player.hpp"
#include "drive/driver.hpp"
#include "inventory/knapsack.hpp"
#include "shell/chat.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

// Turns a null pointer into a DriverError that names the lacking part, so that the caller gets a
// message and not a crash.
template <class Part>
Part& Present(Part* part, const std::string& what) {
  if (!part) throw DriverError("the scene has no " + what);
  return *part;
}

template <class Records>
std::string JsonList(const Records& records) {
  std::string list;
  for (const auto& record : records) {
    if (!list.empty()) list += ',';
    AppendJson(list, record);
  }
  return "[" + list + "]";
}

}  // namespace

std::vector<Node> OpenDialogs() {
  return Present(HelloBmob2::instance, "dialogs").OpenTips();
}

std::vector<std::string> MainLogRows() {
  return Present(Present(HelloBmob2::instance, "log").chat, "log").Rows();
}

std::string LivePlayerJson() {
  return ToJson(Player());
}

std::string LiveBagJson() {
  const Bag& bag = Present(Knapsack2::instance, "bag");
  return "{\"items\":" + JsonList(bag.itemlist) + ",\"equipment\":" + JsonList(bag.equipmentlist) + "}";
}

}  // namespace stillpeak
