#pragma once

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/item.hpp"
#include "core/table.hpp"
#include "core/table_rows.hpp"

namespace stillpeak {

// A resource that ships with the game is missing or malformed.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Gives the text of a resource such as "A_New_Config/Exp", or nothing when there is none.
using ResourceReader = std::function<std::optional<std::string>(const std::string& path)>;
// Reads the resources that the build has packed.
std::optional<std::string> ReadPackedResource(const std::string& path);

// The game's balance and texts: every table, and the item catalogue. Read-only once loaded.
class LoadConfig {
 public:
  // For screens; rules take a `const LoadConfig&`. Whoever owns the running game's tables sets it.
  static inline LoadConfig* instance = nullptr;

  LoadConfig() = default;
  explicit LoadConfig(const ResourceReader& read) { Init(read); }
  // Loads everything. Throws ContentError.
  void Init(const ResourceReader& read = ReadPackedResource);

  // The first catalogue row with this id, for ids that come from a save or a reply.
  const Item2* FindItem(std::string_view id) const;
  std::optional<Item2> GetItem(std::string_view id) const;
  // The same for the ids of core/item_ids.hpp. A catalogue without it gives an item named by the id.
  Item2 Item(std::string_view id) const;
  // That item's name in its quality's colour.
  std::string ColoredName(std::string_view id) const;

  const JingJie* FindRealm(int id) const;
  bool HasBlockingWord(std::string_view name) const;

  // For screens: refreshes the bag's texts and the socketed gems from the catalogue, once per save.
  void UpdateLibrary() const;

  std::vector<Item2> itemlist;  // the catalogue, in table order
  std::vector<JingJie> realms;  // the rows of `jingjie`

  // Indexed by the level of what they describe.
  Table explist;
  Table ratelist;  // strengthening
  Table joblist;   // official posts
  Table qb;        // body refining
  Table qjx;       // military rank
  Table qry;       // honour
  Table pet;
  Table chibang;   // wings
  Table qinglong;  // azure dragon
  Table baihu;     // white tiger, which shares the dragon's rows
  Table zhuque;
  Table xuanwu;
  Table artifact;
  Table anqi;  // hidden weapon

  Table equiplist;  // indexed by equipment level / 10
  Table jingjie;    // realms
  Table reforge;
  Table shenZhuang;  // divine outfit
  Table achievements;
  Table maps;
  Table monsters;
  Table zodiacMonsters;
  Table towerMonsters;
  std::array<Table, 3> poMieMonsters;  // parts A, B and C

  std::vector<std::string> names;  // for the random name, trimmed
  std::vector<std::string> blockingWords;
  std::string rankRefusalText;  // why the rank lists are closed to a player
  std::string godAspectText;    // announces the gift of level 484

 private:
  void LoadProp(const Table& catalogue);

  std::vector<int> itemsById_;  // indexes into itemlist
};

}  // namespace stillpeak
