#pragma once

#include <array>

#include "combat/rules/rounds.hpp"
#include "core/date_time.hpp"
#include "core/table_rows.hpp"
#include "events/rules/entries.hpp"
#include "events/rules/records.hpp"
#include "inventory/rules/item_stack.hpp"

// The PoMie event: an area's players earn war merit by sweeps from Monday on, which opens boxes, and
// strike a boss from Friday on.
namespace stillpeak {

class LoadConfig;
struct LogSetting2;
struct PlayerCopy;

inline constexpr int kPoMieLevel = 160;
inline constexpr int kKillsPerSweep = 100;
inline constexpr int kWeeklyKills = 300;
// More merit than any monster pays.
inline constexpr int kMostMeritPerKill = 100'000;

// The area's merit that ends the first, second and third phase, and the event.
inline constexpr std::int64_t partA = 1'000'000;
inline constexpr std::int64_t partB = 2'200'000;
inline constexpr std::int64_t partC = 3'600'000;
inline constexpr std::int64_t kClosingMerit = 2'100'000'000;

// The week (pomie.cpp).
// Every downloaded copy passes through this; Monday's first upload stores the restart.
void AdvancePoMieWeek(PoMieBOSS& record, Weekday today, std::int64_t bossHp);
std::int64_t AreaMerit(const PoMieBOSS& record, const LMNotice& notice, Random& random);
// Monday is 1 and Sunday 7.
int DayOfPoMieWeek(Weekday today);

struct PoMiePhase {
  std::string title;
  std::int64_t target = 0;  // of the area's progress bar
};

PoMiePhase PhaseOf(const PoMieBOSS& record);

// The monster lists (pomie.cpp). The boss's has no table.
enum class PoMieList { PartA, PartB, PartC, PartD };

PoMieList ListOfMerit(std::int64_t merit);
// `lingshi` is a monster's merit.
std::vector<Monster2> LoadPoMieList(PoMieList list, const LoadConfig& tables);
// Where the player's record keeps the level last beaten in a list; null for the boss's.
int* LastBeatenLevel(LogSetting2& loger, PoMieList list);
// A list hides the monsters that are this many levels or more below the one last beaten.
int LevelsShownBelow(PoMieList list);

// Beyond this many kills a fight is only started after a question.
int KillsBeforeQuestion(std::int64_t merit);
// The kills up to the next full hundred.
int SweepSize(const PoMiePlayer& own);
// Credits the kills and their merit, and gives that merit.
int CreditSweep(PlayerCopy& player, const Monster2& monster, int kills);

// The merit boxes (pomie_boxes.cpp).
struct MeritBox {
  int phase;
  std::string_view state;   // its name in the layout
  std::string_view suffix;  // follows the week's number in the key of a claim
  std::string_view metal;   // starts the names of its pictures
  std::int64_t opensAt;     // the area's merit from which its progress is shown
  std::int64_t merit;
  int kills;
};

inline constexpr MeritBox kMeritBoxes[] = {{1, "Third", "三", "Tong", 0, partA, 100},
                                           {2, "Second", "二", "Yin", partA, partB, 200},
                                           {3, "First", "一", "Gold", partB, partC, 300}};

std::string ClaimKey(const MeritBox& box, const PoMieBOSS& record);
std::string BoxProgressText(const MeritBox& box, std::int64_t merit, int kills);
// `secondPart` selects the rewards for characters of level 500 and above.
std::array<ItemStack, 3> BoxRewards(const MeritBox& box, int level, bool secondPart);
// The tip that refuses a claim; empty when none does.
std::string BoxRefusal(const MeritBox& box, const PoMieBOSS& record, const PlayerCopy& player, DateTime now);

// The boss (pomie_boss.cpp).
std::string PoMieBossTitle(int week);
std::int64_t PoMieBossHpLeft(const PoMieBOSS& record, const LMNotice& notice, Random& random);
// The tip that keeps the player from the boss; empty when none does.
std::string BossRefusal(const PoMieBOSS& record, const PlayerCopy& player, DateTime now);
// The boss at its full HP, which every attack meets anew.
WorldBOSSMonster PoMieBoss(std::string title, std::int64_t hp);
// Adds the damage to the player's totals. The fight is won only by a blow before the last.
FightLog FightPoMieBoss(PlayerCopy& player, WorldBOSSMonster monster, Random& random);
// The hidden-weapon material that an attack pays.
int PoMieBossReward(const PlayerCopy& player);

}  // namespace stillpeak
