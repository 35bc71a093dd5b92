/*
 * Fills the game's tables, item catalogue and word lists from named resources, then answers
 * lookups in them. Init pulls everything through one reader function, and a missing resource, a
 * blob that does not unpack or a bad catalogue row ends it with a ContentError. Some parts are
 * derived from others: baihu and realms from tables loaded before them, and itemsById_ from
 * itemlist, whose positions it holds, so a change to that list calls for a new index. GetItem,
 * Item and ColoredName all rest on FindItem.
 */
#include "core/load_config.hpp"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <sstream>
#include <utility>

#include <fmt/core.h>

#include "core/blob.hpp"
#include "core/quality_color.hpp"
#include "core/resource_folder.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

// Pairs each resource path with the member it fills, so that one loop in Init loads them all.
constexpr std::pair<const char*, Table LoadConfig::*> kTables[] = {
    {"A_New_Config/QingLong", &LoadConfig::qinglong},
    {"A_New_Config/ZhuQue", &LoadConfig::zhuque},
    {"A_New_Config/XuanWu", &LoadConfig::xuanwu},
    {"A_New_Config/ChiBang", &LoadConfig::chibang},
    {"A_New_Config/PetAtt", &LoadConfig::pet},
    {"A_New_Config/QuenchedBody", &LoadConfig::qb},
    {"A_New_Config/JunXie", &LoadConfig::qjx},
    {"A_New_Config/RongYu", &LoadConfig::qry},
    {"A_New_Config/JingJie", &LoadConfig::jingjie},
    {"A_New_Config/Equipment", &LoadConfig::equiplist},
    {"A_New_Config/EquipmentStrengthen", &LoadConfig::ratelist},
    {"A_New_Config/Exp", &LoadConfig::explist},
    {"A_New_Config/JobPanel", &LoadConfig::joblist},
    {"A_New_Config/Artifact", &LoadConfig::artifact},
    {"A_New_Config/AnQi", &LoadConfig::anqi},
    {"A_New_Config/EquipmentChongZhu", &LoadConfig::reforge},
    {"A_New_Config/ShenZhuang", &LoadConfig::shenZhuang},
    {"A_New_Config/ChengJiu", &LoadConfig::achievements},
    {"A_New_Config/Map_Normal", &LoadConfig::maps},
    {"A_New_Config/Monster", &LoadConfig::monsters},
    {"A_New_Config/Monster_ShengXiao", &LoadConfig::zodiacMonsters},
    {"A_New_Config/Monster_LingShouTa", &LoadConfig::towerMonsters},
};
// Init matches these to poMieMonsters by index, so keep the order and one path for each element.
constexpr const char* kPoMieTables[] = {"A_New_Config/Monster_DaPoMie_PartA",
                                        "A_New_Config/Monster_DaPoMie_PartB",
                                        "A_New_Config/Monster_DaPoMie_PartC"};
constexpr char kCatalogue[] = "A_New_Config/Prop";
constexpr int kCatalogueColumns = 16;

std::string Require(const ResourceReader& read, const std::string& path) {
  auto text = read(path);
  if (!text) throw ContentError(fmt::format("the resource {} is missing", path));
  return std::move(*text);
}

std::string RequireBlob(const ResourceReader& read, const std::string& path) {
  auto text = EncryptionCode::DecompressString1(Require(read, path));
  if (!text) throw ContentError(fmt::format("the resource {} is not a blob", path));
  return std::move(*text);
}

// Pieces that are blank after trimming are dropped: "a, ,b," split at commas gives just a and b.
std::vector<std::string> Words(std::string_view text, char separator) {
  std::vector<std::string> words;
  for (const std::string_view piece : SplitViews(text, separator)) {
    if (const std::string_view word = Trim(piece); !word.empty()) words.emplace_back(word);
  }
  return words;
}

Item2 ReadItem(const Row& row, int index) {
  // Checked first because the columns read below run from 0 to 15 and must all exist.
  if (row.FieldCount() != kCatalogueColumns) {
    throw ContentError(fmt::format("{}, row {}: {} fields are needed", kCatalogue, index, kCatalogueColumns));
  }
  const auto number = [&](int column) {
    // A field that does not parse stops the load with its row and column, instead of passing as a
    // price or level of 0.
    const auto value = ParseInt(row.View(column));
    if (!value)
      throw ContentError(fmt::format("{}, row {}: field {} is no integer", kCatalogue, index, column));
    return *value;
  };
  // The count stays 0 and its digest stays kNoDigest, a pair that CountMatchesDigest accepts.
  Item2 item;
  item.id = row.View(0);
  item.nick = row.View(1);
  item.introduce = row.View(2);
  item.LSprice = number(3);
  item.YBprice = number(4);
  item.MBprice = number(5);
  item.Goldprice = number(6);
  item.useLevel = number(7);
  item.quality = number(8);
  item.use = row.View(9);
  item.bigType = row.View(10);
  item.smallType = row.View(11);
  item.getAccess = row.View(12);
  item.att = number(13);
  item.useMax = number(14);
  item.shop = number(15);
  return item;
}

}  // namespace

std::optional<std::string> ReadPackedResource(const std::string& path) {
  // Binary mode keeps the bytes as they were packed, without newline translation. An empty file
  // gives an empty string, which is not the same as nothing.
  std::ifstream file(ResourceFolder() / (path + ".txt"), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

// Members are replaced one by one, so a ContentError part way leaves those already loaded in place
// beside the earlier contents of the rest.
void LoadConfig::Init(const ResourceReader& read) {
  for (const auto& [path, table] : kTables) this->*table = Table(Require(read, path));
  for (std::size_t i = 0; i < poMieMonsters.size(); ++i)
    poMieMonsters[i] = Table(Require(read, kPoMieTables[i]));
  // This is a copy, so it has to come after the loop that loads qinglong.
  baihu = qinglong;
  realms.clear();
  for (int i = 0; i <= jingjie.LastIndex(); ++i) realms.push_back(JingJie::FromRow(jingjie[i]));
  LoadProp(Table(Require(read, kCatalogue)));

  names = Words(RequireBlob(read, "ConfigOther/Names"), '^');
  blockingWords = Words(RequireBlob(read, "ConfigOther/BlockingWords"), ',');
  rankRefusalText = RequireBlob(read, "ConfigOther/T14");
  godAspectText = RequireBlob(read, "ConfigOther/T15");
}

void LoadConfig::LoadProp(const Table& catalogue) {
  itemlist.clear();
  for (int i = 0; i <= catalogue.LastIndex(); ++i) itemlist.push_back(ReadItem(catalogue[i], i));
  itemsById_.resize(itemlist.size());
  std::iota(itemsById_.begin(), itemsById_.end(), 0);
  // Sorts positions, not items, so itemlist keeps its table order. Stability keeps rows with equal
  // ids in table order: ids b, a, b give positions 1, 0, 2, and a search for b meets row 0 first.
  std::stable_sort(itemsById_.begin(), itemsById_.end(),
                   [this](int a, int b) { return itemlist[a].id < itemlist[b].id; });
}

// The pointer leads into itemlist and holds only until the catalogue is loaded again.
const Item2* LoadConfig::FindItem(std::string_view id) const {
  // Binary search by the same text order as the sort, in which "100" comes before "99". For an
  // unknown id it stops at the next larger one or at the end, hence both tests below.
  const auto found = std::partition_point(itemsById_.begin(), itemsById_.end(),
                                          [&](int index) { return itemlist[index].id < id; });
  return found != itemsById_.end() && itemlist[*found].id == id ? &itemlist[*found] : nullptr;
}

std::optional<Item2> LoadConfig::GetItem(std::string_view id) const {
  const Item2* item = FindItem(id);
  return item ? std::optional(*item) : std::nullopt;
}

Item2 LoadConfig::Item(std::string_view id) const {
  const Item2* item = FindItem(id);
  return item ? *item : Item2{.id = std::string(id), .nick = std::string(id)};
}

std::string LoadConfig::ColoredName(std::string_view id) const {
  return GetQualityColor(Item(id));
}

const JingJie* LoadConfig::FindRealm(int id) const {
  // Realms are searched one by one in table order, so the first row wins if an id repeats.
  const auto found = std::ranges::find(realms, id, &JingJie::id);
  return found != realms.end() ? &*found : nullptr;
}

bool LoadConfig::HasBlockingWord(std::string_view name) const {
  // One listed word is enough to refuse a name; an empty list refuses none.
  return std::ranges::any_of(blockingWords, [name](const std::string& word) { return Contains(name, word); });
}

}  // namespace stillpeak
