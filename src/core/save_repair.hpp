#pragma once

#include <span>

// What is done to records read from a save, which nothing vouches for. Honest saves come through unchanged.

namespace stillpeak {

class LoadConfig;
class Random;
struct Equipment2;
struct Item2;
struct LogSetting2;
struct PlayerCopy;

// Brings levels and cursors into a range in which arithmetic on them is safe, and fills up a short luck
// table.
void Repair(PlayerCopy& player, Random& random);
void Repair(Equipment2& piece);

// Notes, once, each stack whose count does not match its digest. The count stands.
void NoteTamperedCounts(std::span<const Item2> items, LogSetting2& log);

// Brings the bag's texts and the socketed gems' values up to date with the catalogue, once per save.
void RefreshFromCatalogue(PlayerCopy& player, std::span<Item2> items, const LoadConfig& tables);

}  // namespace stillpeak
