// Each flow that writes the save is played again and again, with one more of its file calls or requests going
// wrong each time. Afterwards a healthy start must find a whole save.
#include "core/item_ids.hpp"
#include "net/player_info.hpp"
#include "soak/mutator.hpp"
#include "soak/soak.hpp"

namespace stillpeak {
namespace {

using testing::AnyOf;

// The saves in play are told apart by a number that stands in the player's blob and in the bag's.
constexpr int kInCloud = 1;
constexpr int kOnDevice = 2;
constexpr int kPlayedOn = 3;
constexpr int kLevel = 40;
constexpr int kSlowReplySeconds = 59;  // a second later the request would have timed out

enum class Flow { Visit, Download, Registration, Takeover };
enum class Fault { FileCall, DiskFull, RequestLost, ReplyLost, ReplyLate, ReplyGarbled };

class Faults : public Soak, public testing::WithParamInterface<Flow> {
 protected:
  void SetUp() override {
    Play(kLevel, [](PlayerCopy& player, Bag&) { player.maxExp = 1'000'000'000; });
    Run([] {
      Mark(kInCloud);
      SaveAndUpload();
      Mark(kOnDevice);
    });
    Close();
    options.time += kHour;
    if (GetParam() == Flow::Registration || GetParam() == Flow::Takeover) UseDevice("work");
    TakeSnapshot();
  }

  // The long form takes every turn, the short one a sample.
  void FailEachInTurn(Fault fault, int samples) {
    Random unused;
    const int turns = PlayWith(fault, -1, unused);
    ASSERT_GT(turns, 0);
    int taken = 0;
    const Effort rounds{.brief = samples, .full = fault == Fault::ReplyGarbled ? 5 * turns : turns};
    ForEachRound(rounds, [&](Random& random) {
      const int turn = rounds.Count() >= turns ? taken++ % turns
                                               : (random.Int(0, turns) + static_cast<int>(fault)) % turns;
      SCOPED_TRACE(fmt::format("fault {} at turn {} of {}", static_cast<int>(fault), turn, turns));
      PlayWith(fault, turn, random);
      Tally(fault <= Fault::DiskFull ? "file calls failed" : "requests lost, delayed or garbled");
    });
  }

 private:
  static void Mark(int number) {
    Player().gold2 = static_cast<float>(number);
    Stock(LiveBag(), item_id::kRenameCard,
          number - static_cast<int>(LiveBag().CountOf(item_id::kRenameCard)));
  }

  // Gives the number of file calls or requests that the flow made.
  int PlayWith(Fault fault, int turn, Random& random) {
    RestoreSnapshot();
    Arm(fault, turn, random);
    const int callsBefore = disk.Calls();
    PlayFlow();
    if (!game().HasQuit()) Wait(kSlowReplySeconds + 1);
    Close();
    const int turns = fault <= Fault::DiskFull ? disk.Calls() - callsBefore : requests_;

    disk.Mend();
    options.intercept = {};
    options.meddle = {};
    Start(kHour);
    ExpectWholeSave(/*undisturbed=*/turn < 0);
    return turns;
  }

  void Arm(Fault fault, int turn, Random& random) {
    if (turn >= 0 && fault == Fault::FileCall) disk.FailAfter(turn);
    if (turn >= 0 && fault == Fault::DiskFull) disk.FillUpAfter(turn);
    requests_ = 0;
    options.intercept = [=, this](const engine::HttpRequest&) -> std::optional<engine::HttpReply> {
      if (requests_++ != turn || fault != Fault::RequestLost) return std::nullopt;
      return engine::HttpReply{.error = "no route"};
    };
    options.meddle = [=, this, &random](const engine::HttpRequest&, engine::HttpReply& reply) {
      if (requests_ - 1 != turn) return 0;
      if (fault == Fault::ReplyLost) reply = {.error = "timed out"};
      if (fault == Fault::ReplyGarbled) reply.body = MutateBytes(reply.body, random);
      return fault == Fault::ReplyLate ? kSlowReplySeconds : 0;
    };
  }

  // The player does as much of the flow as the fault leaves possible.
  void PlayFlow() {
    Start();
    if (Shown("BigBigBG")) return;
    ClearScreen();
    switch (GetParam()) {
      case Flow::Visit:
        if (!PlayerInfo::SavingAllowed()) return;
        return Run([] {
          Mark(kPlayedOn);
          SaveAndUpload();
        });
      case Flow::Download:
        if (Shown("OtherPanel/Account")) return;
        Click("TopUI/Setting");
        Click("SettingPanel/DownFile");
        return Sure();
      case Flow::Registration: return SubmitRegistration();
      case Flow::Takeover: return LogIn("home");
    }
  }

  void ExpectWholeSave(bool undisturbed) {
    EXPECT_FALSE(PlayerInfo::MetDamage());
    if (GetParam() == Flow::Registration) {
      // Whether or not the first try reached the server, a second one leads into the game.
      if (Shown("OtherPanel/Account") && !undisturbed) Register();
      EXPECT_TRUE(PlayerInfo::SavingAllowed());
      return;
    }
    if (GetParam() == Flow::Takeover && Shown("OtherPanel/Account") && !undisturbed) LogIn("home");

    const int before = GetParam() == Flow::Takeover ? kInCloud : kOnDevice;
    const int after = GetParam() == Flow::Visit ? kPlayedOn : kInCloud;
    EXPECT_EQ(Player().lv, kLevel);
    EXPECT_THAT(Player().gold2, AnyOf(undisturbed ? after : before, after));
    EXPECT_EQ(LiveBag().CountOf(item_id::kRenameCard), Player().gold2);
  }

  int requests_ = 0;
};

TEST_P(Faults, OfTheDiskLeaveTheOldOrTheNewSaveWhole) {
  for (const Fault fault : {Fault::FileCall, Fault::DiskFull}) FailEachInTurn(fault, 2);
}

TEST_P(Faults, OfTheNetworkLeaveTheOldOrTheNewSaveWhole) {
  for (const Fault fault : {Fault::RequestLost, Fault::ReplyLost, Fault::ReplyLate, Fault::ReplyGarbled}) {
    FailEachInTurn(fault, 1);
  }
}

std::string FlowName(const testing::TestParamInfo<Flow>& flow) {
  constexpr const char* kNames[] = {"Visit", "Download", "Registration", "Takeover"};
  return kNames[flow.index];
}

INSTANTIATE_TEST_SUITE_P(, Faults,
                         testing::Values(Flow::Visit, Flow::Download, Flow::Registration, Flow::Takeover),
                         FlowName);

}  // namespace
}  // namespace stillpeak
