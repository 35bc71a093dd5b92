// What else can happen to a data folder, and to the clock, without costing the role.
#include "net/stored_login.hpp"
#include "support/failing_file_calls.hpp"
#include "support/files.hpp"
#include "support/journey.hpp"

namespace stillpeak {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Runs each journey on a disk whose failures the test controls. The destructor closes the game
// because `disk` belongs to this derived class and is destroyed before the Journey base, so a game
// still running by then would hold a dangling pointer.
class Recovery : public Journey {
 protected:
  Recovery() { options.fileCalls = &disk; }
  ~Recovery() override { Close(); }

  fs::path SavePath() const { return options.dataFolder / "data2.xml"; }
  std::vector<std::string> Copies(const std::string& kind) const {
    return FilesNamed(options.dataFolder, "data2.xml." + kind);
  }

  FailingFileCalls disk;
};

TEST_F(Recovery, TheRoleOutlivesTheBuiltInServersDatabase) {
  const fs::path database = options.serverFolder / "server.db";
  // From the mildest to the subtlest: database gone, empty, overwritten with junk, set to 6000
  // bytes, and its second 4096-byte block filled with 0xff while the first stays intact. The last
  // one needs a file of at least 4096 bytes, or `replace` throws.
  const std::function<void()> mishaps[] = {
      [&] { fs::remove(database); },
      [&] { WriteFile(database, ""); },
      [&] { WriteFile(database, std::string(5000, 'x')); },
      [&] { fs::resize_file(database, 6000); },
      [&] { WriteFile(database, ReadFile(database).replace(4096, 4096, 4096, '\xff')); },
  };
  Play(40);
  for (const auto& mishap : mishaps) {
    Close();
    mishap();
    Start(1);
    EXPECT_FALSE(Shown("OtherPanel/Account"));
    EXPECT_EQ(Player().lv, 40);
  }
  // These are the bytes of the third mishap, so a database that cannot be used is set aside under
  // a new name and not simply overwritten.
  EXPECT_THAT(FilesNamed(options.serverFolder, "server.db.damaged-"), Contains(std::string(5000, 'x')));

  // After all the mishaps the server must still take an upload and hand the role to another
  // device.
  Run(SaveAndUpload);
  UseDevice("work");
  Start(kHour);
  LogIn("home");
  EXPECT_GE(Player().lv, 40);
}

TEST_F(Recovery, AFileThatTheDiskDoesNotGiveOutIsLeftForTheNextStart) {
  Play(40);
  Close();
  const std::string before = ReadFile(SavePath());
  // Refuses only paths that end in data2.xml, so copies with a longer name, such as
  // data2.xml.damaged-, would still open.
  struct : desktop::FileCalls {
    int Open(const std::string& path, int flags) override {
      return path.ends_with("data2.xml") ? -1 : FileCalls::Open(path, flags);
    }
  } stubbornDisk;
  options.fileCalls = &stubbornDisk;
  Start();
  Wait(120);
  EXPECT_TRUE(Shown("BigBigBG"));
  EXPECT_THAT(Text("BigBigBG/Status"), HasSubstr("存档无法读取"));
  Look("save-unreadable");
  // Closing here lets the last save happen before the comparison, and ends the game while the
  // local `stubbornDisk` still exists.
  Close();
  EXPECT_EQ(ReadFile(SavePath()), before);
}

TEST_F(Recovery, AWellFormedFileThatLacksABlobIsKept) {
  Play(40);
  Close();
  std::string damaged = ReadFile(SavePath());
  // "Bug" is as long as "Bag", so the markup stays valid and only the attribute is missing. The
  // player blob is intact, which is why level 40 survives.
  damaged.replace(damaged.find("Bag="), 3, "Bug");
  WriteFile(SavePath(), damaged);
  Start();
  EXPECT_EQ(Player().lv, 40);
  EXPECT_THAT(Copies("damaged"), testing::ElementsAre(damaged));
}

TEST_F(Recovery, AModelThatTheSaveMadeUpDoesNotSpoilAFight) {
  Play(10, [](PlayerCopy& player, Bag&) { player.loger.model = "Xi-1aoY"; });
  Click("Fight/Start");
  EXPECT_TRUE(Shown("Fight/Fighting/Hero"));
}

TEST_F(Recovery, ARoleThatIsGivenUpLeavesACopy) {
  // Three ways to lose the local role: a download over it, a reset followed by a new name, and an
  // account switch that asks twice.
  const std::function<void()> ways[] = {
      [&] {
        Click("SettingPanel/DownFile");
        Sure();
      },
      [&] {
        Click("SettingPanel/ResetGame");
        Type("SettingPanel/ResetGamePanel/InputField", "我要清号");
        Click("SettingPanel/ResetGamePanel/Sure");
        Click("CreatRole/Rand");
        Click("CreatRole/Create");
      },
      [&] {
        Click("SettingPanel/AccountSelect");
        Sure();
        Sure();
      },
  };
  // With the next level out of reach, an hour of offline income cannot cause a level-up, which
  // would upload and start the wait for a download again.
  Play(40, [](PlayerCopy& player, Bag&) { player.maxExp = 1'000'000'000; });
  Run(SaveAndUpload);
  for (const auto& giveUp : ways) {
    Restart(kHour);
    ClearScreen();
    const std::string before = ReadFile(SavePath());
    Click("TopUI/Setting");
    giveUp();
    EXPECT_THAT(Copies("replaced"), Contains(before));
  }
  Restart();
  // One copy for each way, and the extra restart adds none.
  EXPECT_THAT(Copies("replaced"), SizeIs(3));
}

TEST_F(Recovery, SigningUpAgainDoesNotTieTheAccountToTheNewRole) {
  Play(40);
  Run(SaveAndUpload);
  // Replacing the stored login sends the next start to the account page while the role's file
  // stays on the device.
  Run([] { StoreLogin(""); });
  Restart();
  SubmitRegistration("叶知秋");
  ExpectTip("才能再次下载");

  // The account page shows up again, so the refused sign-up has not been stored as this device's
  // login.
  Restart(kHour);
  ASSERT_TRUE(Shown("OtherPanel/Account"));
  LogIn("home");
  EXPECT_GE(Player().lv, 40);
}

TEST_F(Recovery, ALoginThatCouldNotBeStoredIsStoredAtTheEnd) {
  Start();
  // Every write fails from here on, so registering cannot store its login. The disk works again
  // before Restart closes the game, and that closing has to write it.
  disk.FillUpAfter(0);
  Register();
  disk.Mend();
  Restart();
  EXPECT_FALSE(Shown("OtherPanel/Account"));
}

TEST_F(Recovery, OfflineIncomeGoesOnOnceAWrongClockIsSetRight) {
  constexpr int kYears = 5 * 365 * kDay;
  Play(40);
  for (const int error : {kYears, -kYears}) {
    // The first restart jumps by the error and the second takes it back, so the saved time lies
    // five years ahead of the clock in one round and behind it in the other. The hour after that
    // must count as exactly one hour.
    Restart(error);
    const int level = Player().lv;
    Restart(-error);
    Restart(kHour);
    EXPECT_THAT(Tips(), Contains(HasSubstr("离线结束！历时1小时0分钟")));
    EXPECT_GE(Player().lv, level);
  }
}

TEST_F(Recovery, RepliesThatOutliveTheirSceneAreDropped) {
  bool slow = false;
  // `slow` is captured by reference and read while a request is handled, so the test must close
  // the game before this variable goes out of scope.
  options.meddle = [&](const engine::HttpRequest&, engine::HttpReply&) { return slow ? 30 : 0; };
  Play(40, [](PlayerCopy& player, Bag&) { player.maxExp = 1'000'000'000; });
  Run(SaveAndUpload);
  Restart(kHour);
  ClearScreen();
  const std::int64_t coins = Player().lingshi;

  slow = true;
  Click("TopUI/Setting");
  Click("SettingPanel/DownFile");
  Sure();
  // Only the download is held up for 30; the requests of the reloaded scene are answered without
  // delay. Waiting 40 then lets the late reply arrive in a scene that did not ask for it.
  slow = false;
  Run(ReloadGame);
  Wait(40);
  EXPECT_FALSE(game().HasQuit());
  EXPECT_EQ(Player().lingshi, coins);
  EXPECT_THAT(Copies("replaced"), IsEmpty());
  Close();
}

}  // namespace
}  // namespace stillpeak
