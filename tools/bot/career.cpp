/*
 * Plays one role through its visits and records how it fares. Each visit opens a Driver on the
 * same data folder and closes it again, so the role passes to the next visit by its save, while
 * the purse, the chronicle and the time played stay in Career. One random source, made from the
 * seed, supplies both the minutes late and each game's own seed, so the order of its draws shapes
 * the whole run.
 */
#include "bot/career.hpp"

#include "bot/visit.hpp"
#include "combat/rules/fight.hpp"
#include "combat/rules/stages.hpp"
#include "core/item_ids.hpp"
#include "core/random.hpp"
#include "desktop/data_folder.hpp"

namespace stillpeak::bot {
namespace {

constexpr int kVisitHours[] = {8, 20};
constexpr int kMostMinutesLate = 45;
constexpr int kDaysBetweenSeeds = 10;  // so that they start on different days of the week and the month
constexpr double kStartCoverSeconds = 1;

// A year of saves would otherwise be spent waiting for the disk.
class UnsyncedFileCalls : public desktop::FileCalls {
 public:
  int Sync(int /*file*/) override { return 0; }
};

// How long the fight on the hang-up stage lasts, fought on copies.
int RoundsOfHangUpFight(DateTime now) {
  PlayerCopy player = Me();
  // Stage ids start at kFirstStage, table rows at 0.
  Monster2 monster = Monster2::FromRow(Tables().monsters[player.autoMapBattle - kFirstStage]);
  const SkillBar& bar = FixSkilllist(player, player.skilllistLV);
  FightOptions options = kStageFight;
  options.cannotLose = true;
  return ResolveFight(player, monster, bar, options, now).rounds;
}

class Career {
 public:
  explicit Career(const CareerOptions& options) : options_(options), random_(options.seed) {}

  Chronicle Play() {
    // Seed 1 gives 20 March 2025, and seed 36 wraps round to 10 March.
    const DateTime first =
        DateTime(2025, 3, 10).AddDays(kDaysBetweenSeeds * static_cast<int>(options_.seed % 36));
    for (int day = 1; day <= options_.days; ++day) {
      chronicle_.days.emplace_back();
      for (const int hour : kVisitHours) {
        // The upper end is excluded, so the morning visit starts between 8:00 and 8:44.
        PayVisit(first.AddDays(day - 1).AddHours(hour).AddSeconds(60 * random_.Int(0, kMostMinutesLate)),
                 day);
      }
      if (options_.onDayEnd) options_.onDayEnd(day, chronicle_.days.back());
    }
    return std::move(chronicle_);
  }

 private:
  void PayVisit(DateTime start, int day) {
    DriverOptions device;
    device.dataFolder = options_.dataFolder;
    device.time = start.ToUnix();
    device.seed = static_cast<std::uint64_t>(random_.Int(0, 1 << 30));
    device.fileCalls = &fileCalls_;
    Driver game(device);
    try {
      Sit(game, day);
      game.Close();
    } catch (const DriverError& error) {
      throw DriverError(fmt::format("day {}: {}", day, error.what()));
    }
  }

  void Sit(Driver& game, int day) {
    Hands hands(game);
    const DateTime start = hands.Clock();
    const auto elapsed = [&] { return static_cast<double>(hands.Clock().SecondsSince(start)); };
    const Habits habits{.path = options_.seed % 2 == 1 ? Path::EnlightenFirst : Path::LevelFirst,
                        .keepsHangUpPrivilege = !options_.withoutPrivilege};
    Visit visit(hands, purse_, habits, [&] {
      // secondsPlayed_ grows only after the visit, so adding the elapsed time here counts nothing
      // twice.
      chronicle_.Observe(Me(), day, secondsPlayed_ + elapsed());
      chronicle_.gotDefiancePill |= MyBag().CountOf(item_id::kGodAspectToken) > 0;
    });
    hands.Wait(kStartCoverSeconds);
    // Each finished visit adds to rounds, so it is empty only on the very first one.
    chronicle_.rounds.empty() ? visit.PlayFirstHour() : visit.PlayRounds();

    secondsPlayed_ += elapsed();
    chronicle_.rounds.push_back(RoundsOfHangUpFight(hands.Clock()));
    Day& today = chronicle_.days.back();
    // The new Day is built before it replaces the old one, so seconds still reads the earlier
    // total: 600 in the morning and 900 in the evening make 1500. The other fields show the latest
    // visit.
    today = {.level = Me().lv,
             .stage = Me().normalLV - kFirstStage,
             .power = Me().CE3,
             .coins = Me().lingshi,
             .earned = Me().loger.alllingshi,
             .realm = Me().jatt.jjLv,
             .seconds = today.seconds + elapsed(),
             .rounds = chronicle_.rounds.back()};
  }

  const CareerOptions& options_;
  Random random_;
  UnsyncedFileCalls fileCalls_;
  Purse purse_;
  Chronicle chronicle_;
  double secondsPlayed_ = 0;
};

}  // namespace

Chronicle PlayCareer(const CareerOptions& options) {
  return Career(options).Play();
}

}  // namespace stillpeak::bot
