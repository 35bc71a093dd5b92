/*
 * Plays rich roles from three ranges of levels by chance, checking holdings and the way back to
 * the main tabs as it goes. A round begins new roles until its presses are used up, and within a
 * role the visits are parted by restarts that must find a readable save. One presser serves the
 * whole round, so what it has tried in one role still guides it in the next.
 */
#include <set>

#include "net/player_info.hpp"
#include "soak/soak.hpp"

namespace stillpeak {
namespace {

constexpr Effort kRounds{.brief = 1, .full = 17};
constexpr Effort kPressesPerRound{.brief = 600, .full = 2000};
constexpr int kMostStepsAstray = 400;

void Require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

class Presses : public Soak {
 protected:
  void PlayRounds(int lowestLevel, int highestLevel) {
    std::set<std::string> kinds;
    ForEachRound(kRounds, [&](Random& random) {
      Presser presser(random);
      while (presser.Presses() < kPressesPerRound.Count()) {
        BeginRole(random.Int(lowestLevel, highestLevel + 1), random);
        PlayRole(presser, random);
      }
      // Ends the game while `random` is alive, since the hook set in BeginRole refers to it.
      Close();
      Tally("presses", presser.Presses());
      kinds.merge(presser.KindsUsed());
    });
    Tally(fmt::format("kinds of control used from levels {} to {}", lowestLevel, highestLevel),
          std::ssize(kinds));
  }

 private:
  // Every other role lives on a slow line that now and then loses a reply.
  void BeginRole(int level, Random& random) {
    BeginAfresh(random);
    // The line stays sound while PlayRich sets up the role; whether it is slow is drawn only
    // afterwards.
    slowLine_ = false;
    options.meddle = [this, &random](const engine::HttpRequest&, engine::HttpReply& reply) {
      if (slowLine_ && OneIn(random, 10)) reply = {.error = "timed out"};
      return slowLine_ ? random.Float(0, 4) : 0;
    };
    PlayRich(level, random);
    slowLine_ = OneIn(random, 2);
  }

  // Plays visit after visit, until the presses are used up or the presser has thrown the role away.
  void PlayRole(Presser& presser, Random& random) {
    const int firstLevel = Player().lv;
    // Press stops exactly at the number it is given, so `left` comes down to zero and never goes
    // below.
    while (const int left = kPressesPerRound.Count() - presser.Presses()) {
      int level = Player().lv;
      Press(presser, std::min(left, random.Int(50, 500)), [&] {
        level = Player().lv;
        CheckHoldings();
        Require(presser.StepsAstray() < kMostStepsAstray, "there is no way back to the main tabs");
      });
      // Has to be read before ComeBack starts the game again.
      const bool quitByItself = game().HasQuit();
      ComeBack(random);
      // A role that began at level 300, quit by itself and came back at level 1 counts as thrown
      // away, and the caller begins another.
      if (Shown("OtherPanel/Account") || (quitByItself && Player().lv < firstLevel)) return;
      Require(!PlayerInfo::MetDamage(), "the game wrote a save that it cannot read");
      // `level` dates from the last step that left the game running. If the game quit by itself,
      // the final step went unchecked, so a lower level is let pass.
      Require(quitByItself || Player().lv >= level, "levels were lost in a restart");
    }
  }

  void ComeBack(Random& random) {
    constexpr int kAbsences[] = {0, 400, 3 * kHour, 11 * kHour, kDay, 3 * kDay, 20 * kDay, -kHour};
    // The restart runs on a sound line, so no lost reply can disturb it; the role's own setting
    // returns afterwards.
    const bool slowLine = std::exchange(slowLine_, false);
    Restart(PickFrom(random, kAbsences));
    slowLine_ = slowLine;
    Tally("restarts between presses");
  }

  static void CheckHoldings() {
    const PlayerCopy& player = Player();
    const std::pair<const char*, std::int64_t> balances[] = {
        {"K coins", player.lingshi},         {"experience", player.exp},
        {"honour", player.rongyu},           {"free points", player.canSignPoint},
        {"merit", player.loger.dpmCurScore}, {"combat power", player.CE3},
    };
    for (const auto& [name, amount] : balances) Require(amount >= 0, fmt::format("{}: {}", name, amount));
    Require(player.loger.logerro.empty(), "an item was spent that the bag lacked: " + player.loger.logerro);

    // Items and equipment share this set, so an id may not occur in both lists either.
    std::set<std::string_view> ids;
    for (const Item2& item : LiveBag().itemlist) {
      if (item.Count() > 0 && ids.insert(item.id).second) continue;
      throw std::runtime_error(fmt::format("item {} is there twice, or {} times", item.id, item.Count()));
    }
    for (const Equipment2& piece : LiveBag().equipmentlist) {
      if (!ids.insert(piece.id).second) throw std::runtime_error("two pieces have the id " + piece.id);
    }
  }

  bool slowLine_ = false;
};

TEST_F(Presses, FromEarlySaves) {
  PlayRounds(1, 70);
}

TEST_F(Presses, FromMiddleSaves) {
  PlayRounds(100, 500);
}

TEST_F(Presses, FromLateSaves) {
  PlayRounds(500, 4500);
}

}  // namespace
}  // namespace stillpeak
