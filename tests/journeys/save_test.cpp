/*
 * Plays through what happens to a role's save on the device and in the cloud: uploads, downloads
 * to a second device, damaged files, a missing server and support logins. The tests drive the game
 * through its panels and then compare the role in play, the bytes of data2.xml and the copies
 * beside it. Where a server failure is needed, an interceptor answers in its place or only
 * watches, and it stays in force until another one or an empty one replaces it. Time matters
 * throughout, since a download is refused for 300 seconds after an upload. The support tests build
 * on the same fixture and add a request that fails for one account.
 */
#include "core/blob.hpp"
#include "core/item_ids.hpp"
#include "core/json.hpp"
#include "core/text.hpp"
#include "inventory/knapsack.hpp"
#include "net/login_role.hpp"
#include "net/player_info.hpp"
#include "net/rules/save_file.hpp"
#include "net/stored_login.hpp"
#include "server/built_in_server.hpp"
#include "support/files.hpp"
#include "support/journey.hpp"

namespace stillpeak {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Saves : public Journey {
 protected:
  // Seconds that must pass after an upload before the role can be downloaded. With 120 of them
  // gone, the game reports about 180 left.
  static constexpr int kDownloadWait = 300;

  // The seven stones act as a marker for the bag: 7 means that it was read, 0 that it was lost or
  // replaced by an empty one.
  void PlayWithStones(int level) {
    Play(level, [](PlayerCopy&, Bag& bag) { Stock(bag, item_id::kEnhanceStone, 7); });
  }
  // Counts the bag in play, not the one in the file, so a test that is about the file has to
  // restart first.
  static std::int64_t Stones() { return LiveBag().CountOf(item_id::kEnhanceStone); }
  fs::path SavePath() const { return options.dataFolder / "data2.xml"; }

  std::vector<std::string> Files(const std::string& part) const {
    return FilesNamed(options.dataFolder, part);
  }

  // How many updates reach the server while `act` runs.
  int UploadsDuring(const std::function<void()>& act) {
    int uploads = 0;
    // Returning nullopt lets the request go on to the server, so counting does not change the
    // outcome.
    game().Intercept([&](const engine::HttpRequest& request) {
      uploads += request.url.ends_with(endpoint::kUpdate);
      return std::nullopt;
    });
    Run(act);
    // Must come before the return, because the interceptor refers to the local counter. It also
    // drops any interceptor that the test had set earlier.
    game().Intercept({});
    return uploads;
  }

  // Clears old messages first, so that the tips read afterwards stem from this press, and answers
  // one confirmation. Actions that ask twice need another Sure.
  void PressSetting(const std::string& button) {
    ClearScreen();
    if (!Shown("SettingPanel")) Click("TopUI/Setting");
    Click("SettingPanel/" + button);
    Sure();
  }
  void Download() { PressSetting("DownFile"); }
  void Upload() {
    PressSetting("UpFile");
    Sure();
    EXPECT_THAT(Tips(), ElementsAre(HasSubstr("上传成功！")));
  }
};

TEST_F(Saves, ASecondDeviceTakesTheRoleOverFiveMinutesAfterTheLastUpload) {
  PlayWithStones(40);
  Run(SaveAndUpload);
  // Read before the second device logs in. The refused attempt costs nothing, so only the
  // successful login lowers the count by one.
  const int allowance = Player().loger.loginCount5;

  UseDevice("work");
  Start(120);
  LogIn("home");
  // 300 seconds less the 120 that have passed, with one second of slack for the time the login
  // itself takes.
  EXPECT_THAT(Tips(), ElementsAre(testing::ContainsRegex("当前还有1(79|80)秒")));
  Wait(4);
  EXPECT_TRUE(game().HasQuit());
  // A refused login must not leave a file behind that a later start would take for this device's
  // role.
  EXPECT_FALSE(fs::exists(SavePath()));

  Restart(kDownloadWait);
  LogIn("home");
  EXPECT_EQ(Player().nick, "云无心");
  EXPECT_EQ(Player().loger.loginCount5, allowance - 1);
  // Restarts without logging in, so the role now has to come from the file that the download
  // wrote.
  Restart();
  EXPECT_GE(Player().lv, 40);
  EXPECT_EQ(Stones(), 7);
}

TEST_F(Saves, ADownloadLocksTheDeviceUntilItsNextUpload) {
  // Too far from the next level for offline income to reach it, which would upload.
  Play(40, [](PlayerCopy& player, Bag& bag) {
    player.maxExp = 1'000'000'000;
    Stock(bag, item_id::kEnhanceStone, 7);
  });
  Upload();
  // Takes the stones from the role in play only. The device then holds 0 and the cloud 7, which
  // tells the two saves apart after each restart.
  Run([] { Stock(LiveBag(), item_id::kEnhanceStone, -7); });
  Restart(kDownloadWait);
  EXPECT_EQ(Stones(), 0) << "closing the window saves";
  Download();
  EXPECT_THAT(Tips(), Contains("存档下载完毕！请重新进入游戏"));
  Wait(4);
  EXPECT_TRUE(game().HasQuit());

  // The 7 stones prove that closing after the download did not write the old role over the new
  // file.
  Restart();
  EXPECT_EQ(Stones(), 7);
  // This refusal is about the missing upload and not about the waiting time, as its message shows.
  Download();
  EXPECT_THAT(Tips(), Contains(HasSubstr("需要在本机上传1次")));
  Restart();
  Upload();
  Restart(kDownloadWait);
  Download();
  EXPECT_THAT(Tips(), Contains("存档下载完毕！请重新进入游戏"));
}

TEST_F(Saves, AnUploadSparesACloudSaveThatIsAheadInLevelAndExperience) {
  Play(40, [](PlayerCopy& player, Bag&) { player.exp = 10; });
  Run(SaveAndUpload);
  // Gives the role in play a level and experience, then counts the updates sent by one save.
  const auto uploadAs = [&](int level, int exp) {
    return UploadsDuring([=] {
      Player().lv = level;
      Player().exp = exp;
      SaveAndUpload();
    });
  };
  // The cloud holds level 40 with 10 experience. Level 39 with 9 is behind in both and is held
  // back; level 39 with 10 is behind in level alone and goes through.
  EXPECT_EQ(uploadAs(39, 9), 0);
  EXPECT_EQ(uploadAs(39, 10), 1);
}

TEST_F(Saves, TheTestUploadIsNotHeldBackAndHoldsNoDownloadBack) {
  Play(40, [](PlayerCopy& player, Bag&) { player.exp = 10; });
  Run(SaveAndUpload);
  Run([] {
    // Behind the cloud save in both values, which would hold back an ordinary upload.
    Player().lv = 39;
    Player().exp = 0;
    LoginRole::instance->UpdateTest();
    LoginRole::instance->GetTest();
  });
  EXPECT_THAT(Tips(), IsEmpty());
  UseDevice("work");
  // No waiting time passes here, although the role was uploaded a moment ago, and the login still
  // receives level 39.
  Start();
  LogIn("home");
  EXPECT_EQ(Player().lv, 39);
}

TEST_F(Saves, OnIosOnlyCloudRequestsHaveTheirAddressReplaced) {
  options.platform = engine::PlatformKind::IPhone;
  options.configure = [](Settings& settings) { settings.iosReplacedUrl = "http://old.invalid/"; };
  Play(40);
  std::vector<std::string> urls;
  // Answers each request with an error, so nothing leaves the test and the upload gets no further
  // than its login. That is why exactly two addresses are recorded.
  game().Intercept([&](const engine::HttpRequest& request) {
    urls.push_back(request.url);
    return engine::HttpReply{.error = "no route", .body = ""};
  });
  Run([] {
    // Both requests start from the same old address. The notice keeps it, while the cloud login
    // has the configured prefix replaced by the server's own address.
    LoginRole::instance->loginURL = "http://old.invalid/login";
    LoginRole::instance->GetNotice();
    SaveAndUpload();
  });
  game().Intercept({});
  EXPECT_THAT(urls, ElementsAre("http://old.invalid/login", game().Server().BaseUrl() + "login"));
}

TEST_F(Saves, ADownloadWithABadBlobLeavesTheSaveAlone) {
  PlayWithStones(40);
  const std::string before = ReadFile(SavePath());
  const SaveFile sound = ReadSaveFile(before);
  // The first blob cannot be unpacked at all. The second unpacks, but its text is no valid record,
  // so a check of the packing alone would let it through.
  for (const std::string& bag :
       {std::string("H4sIAA!"), EncryptionCode::CompressString1("this is no record#")}) {
    PGData reply;
    reply.code = kCodeOk;
    reply.time = game().UnixTime();
    // Player and equipment come from the sound save, so the bag alone must be enough to refuse the
    // whole download.
    reply.roleInfo.playerData1 = *sound.player;
    reply.roleInfo.playerData2 = *sound.equipment;
    reply.roleInfo.playerData3 = bag;
    game().Intercept([reply](const auto&) { return engine::HttpReply{.error = "", .body = ToJson(reply)}; });
    Download();
    ExpectTip("服务器上的存档已损坏");
    EXPECT_EQ(ReadFile(SavePath()), before);
  }
}

TEST_F(Saves, ADamagedFileIsKeptAndWhatCanBeReadIsPlayed) {
  PlayWithStones(40);
  Close();
  const std::string sound = ReadFile(SavePath());
  const SaveFile blobs = ReadSaveFile(sound);
  // One bad record in front of a sound bag. Only that record may be dropped, so the seven stones
  // behind it must still be there.
  const std::string bagWithBadRecord =
      EncryptionCode::CompressString1("this is no record#" + *EncryptionCode::DecompressString1(*blobs.bag));
  // Each part of the save falls back by itself. A bad player blob gives level 1 but keeps the 7
  // stones, while a file cut off before its bag keeps level 40 and has 0 stones.
  const struct {
    std::string file;
    std::string tip;
    int level;
    int stones;
  } cases[] = {
      {WriteSaveFile(*blobs.player, "H4sIAA!", *blobs.bag), "检测到存档损坏3", 40, 7},
      {WriteSaveFile(*blobs.player, *blobs.equipment, bagWithBadRecord), "检测到存档损坏2", 40, 7},
      {WriteSaveFile("*" + *blobs.player, *blobs.equipment, *blobs.bag), "检测到存档损坏1", 1, 7},
      {sound.substr(0, sound.find("Bag=")), "检测到存档损坏2", 40, 0},
      {"", "存档异常3", 1, 0},
  };
  for (const auto& damage : cases) {
    SCOPED_TRACE(damage.tip);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game starts to read it.
    std::ofstream(SavePath()) << damage.file;
    Start();
    EXPECT_THAT(Tips(), Contains(HasSubstr(damage.tip)));
    EXPECT_THAT(Files("data2.xml.damaged-"), Contains(damage.file));
    EXPECT_EQ(Player().lv, damage.level);
    EXPECT_EQ(Stones(), damage.stones);
    // A role that was read only in part must not replace the cloud save, which may be the last
    // whole one.
    EXPECT_EQ(UploadsDuring(SaveAndUpload), 0);

    // Closing writes what could be read as a whole file again, so the next start finds nothing to
    // complain about.
    Restart();
    Run([] { PlayerInfo::CheckData(true); });
    ExpectTip("当前存档正常");
    // The next case writes its file by hand, and a game still running would save over it when it
    // closes.
    Close();
  }
}

TEST_F(Saves, TheBrokenSaveReportSendsTheSaveAsItWasRead) {
  PlayWithStones(40);
  // Taken before the bag changes. The eighth stone is then saved to the file too, so neither the
  // role in play nor the file matches what the report must contain.
  const std::string asRead = PlayerInfo::Current().bag;
  Run([] {
    Stock(LiveBag(), item_id::kEnhanceStone, 1);
    SaveLocally();
  });
  Click("TopUI/Icon");
  Click("HeadBG/CDK");
  Type("HeadBG/ShowTip/InputField", "上传");
  Click("HeadBG/ShowTip/Sure");
  ExpectTip("上传坏档成功");
  const auto report = FromJson<PGSave>(game().Server().Admin().ReadRecord({Storage::BrokenSaveBox}));
  EXPECT_EQ(report->playerData3, asRead);
  EXPECT_EQ(report->reCloud, "40");
}

TEST_F(Saves, AStoredLoginWithoutAFileGetsANewCharacter) {
  Play(40);
  Close();
  fs::remove(SavePath());
  Start();
  EXPECT_EQ(Player().lv, 1);
  EXPECT_THAT(Player().fo, testing::Not(IsEmpty()));
  EXPECT_TRUE(fs::exists(SavePath()));
  EXPECT_THAT(Tips(), IsEmpty()) << "a missing save is not a damaged one";
}

TEST_F(Saves, ASaveThatWasNeverReadSurvivesTheAccountPanelAndANewRole) {
  Play(40);
  // Without its login the next start cannot open the role, but the file is still in place.
  Run([] { StoreLogin(""); });
  Close();
  const std::string before = ReadFile(SavePath());
  Start();
  // Two starts and one close without a login: a game that never read the file must not write to
  // it.
  Restart();
  EXPECT_EQ(ReadFile(SavePath()), before);
  LogIn("home");
  // Logging in puts another save in this place, so the unread one is first set aside, once and
  // byte for byte.
  EXPECT_THAT(Files("data2.xml.replaced-"), ElementsAre(before));
}

TEST_F(Saves, AFailedSaveIsToldOnceUntilOneSucceeds) {
  Play();
  // An empty directory under the file's name makes the save fail. Saving twice shows that the
  // second failure stays silent, and removing the directory lets the next save succeed.
  const auto saveWithPathBlocked = [&] {
    fs::remove(SavePath());
    fs::create_directory(SavePath());
    Run(SaveLocally);
    Run(SaveLocally);
    fs::remove(SavePath());
  };
  for (int round = 0; round < 2; ++round) {
    saveWithPathBlocked();
    EXPECT_THAT(Tips(), ElementsAre(HasSubstr("存档保存失败")));
    Dismiss();
    // This successful save is what allows the message to appear again in the second round.
    Run(SaveLocally);
  }
}

TEST_F(Saves, WithTheServerGoneOrGarbledPlayAndSavingGoOn) {
  PlayWithStones(40);
  const DateTime clock = Now();
  // First a request that gets no answer, then one answered with a web page, as a public network
  // may do. The second reports no error, so only its body gives it away.
  const engine::HttpReply replies[] = {{"no route", ""},
                                       {"", "<html>Please sign in to this network first</html>"}};
  for (const engine::HttpReply& reply : replies) {
    game().Intercept([reply](const auto&) { return reply; });
    Run([] { Stock(LiveBag(), item_id::kEnhanceStone, 1); });
    Wait(15 * 60);
    EXPECT_THAT(Tips(), IsEmpty());
    // The game's time does not move without a usable answer, so a quarter of an hour passes
    // without changing it.
    EXPECT_EQ(Now(), clock);
  }
  Restart();
  // 7 stones at the start and one added in each of the two rounds.
  EXPECT_EQ(Stones(), 9);
}

TEST_F(Saves, ASupportLoginPlaysAndDumpsAnotherRoleWithoutTouchingTheDevicesOwn) {
  options.configure = [](Settings& settings) { settings.supportSecret = "Pormelitax58"; };
  PlayWithStones(40);
  Run(SaveAndUpload);
  const std::string roleId = std::to_string(LoginRole::instance->pdd.roleId);
  // Kept in its packed form, because the dump has to contain the blob itself and not a version
  // written anew.
  const std::string playerBlob = *ReadSaveFile(ReadFile(SavePath())).player;

  UseDevice("staff");
  Play(25, {}, "叶知秋");
  Click("TopUI/Icon");
  Click("HeadBG/Notice");
  Look("support");
  // A role number that matches no role here: the login fails and no dump may be written.
  game().SetClipboard("999999");
  Click("OtherPanel/NoticePanel/Support");
  Wait(6);
  ExpectTip("客服登录失败");
  EXPECT_THAT(Files("_Playerdata"), IsEmpty());

  // Copied numbers often bring spaces or a line break along, which must not make the lookup fail.
  game().SetClipboard("  " + roleId + "\n");
  Click("OtherPanel/NoticePanel/Support");
  Wait(6);
  EXPECT_EQ(Player().nick, "云无心");
  EXPECT_EQ(Stones(), 7);
  EXPECT_THAT(Files(roleId + "_Playerdata1_2025年03月10日10点00分.txt"), ElementsAre(playerBlob));
  // The device's own role returns, so the support session has changed neither its login nor its
  // save.
  Restart();
  EXPECT_EQ(Player().nick, "叶知秋");

  // Without a configured secret the support button must not be offered.
  options.configure = {};
  UseDevice("work");
  Start();
  EXPECT_FALSE(Shown("OtherPanel/Account/Support"));
}

// Prepares the state that follows a failed support login, with the staff member's own game in the
// background. The tests then leave it in different ways and check that the device returns to its
// own account.
class SupportLogin : public Saves {
 protected:
  // From a staff member's own running game, opens another role whose first login fails with `message`.
  void OpenRoleFailingWith(std::string_view message) {
    options.configure = [](Settings& settings) { settings.supportSecret = "Pormelitax58"; };
    PlayWithStones(40);
    Run(SaveAndUpload);
    const std::string roleId = std::to_string(LoginRole::instance->pdd.roleId);
    UseDevice("staff");
    Play(25, {}, "叶知秋");
    // Lets the waiting time after the upload run out, so that it cannot be the reason for the
    // failure.
    Wait(kDownloadWait);

    const engine::HttpReply failure{"", ToJson(PGData{.roleInfo = {}, .message = std::string(message)})};
    game().Intercept([failure](const engine::HttpRequest& request) {
      // Only requests that mention the opened account fail; the others reach the server. The name
      // is qualified because the using-declaration for testing::Contains hides the project's own
      // function.
      return stillpeak::Contains(request.body, "homeplayer") ? std::optional(failure) : std::nullopt;
    });
    game().SetClipboard(roleId);
    Click("TopUI/Icon");
    Click("HeadBG/Notice");
    Click("OtherPanel/NoticePanel/Support");
    Wait(6);
    // Lifted before the test goes on, so the later steps talk to the real test server again.
    game().Intercept({});
    EXPECT_THAT(Files("_Playerdata"), IsEmpty());
  }
};

TEST_F(SupportLogin, ABarredAccountIsNamedAndTheOwnGameGoesOn) {
  OpenRoleFailingWith(kWrongCredentialsMessage);
  Click("OtherPanel/NoticePanel/Button");
  Look("support-barred");
  Click("OtherPanel/ErrorBG/Button");
  ExpectTip("复制成功");
  EXPECT_EQ(game().Clipboard(), "homeplayer\n该账号已经封号，如有疑问可加群找群主");

  // Closing the message has to undo the switch of account and also permit saving again, or the
  // staff member's own progress would be lost.
  Click("OtherPanel/ErrorBG/Close");
  EXPECT_EQ(LoginRole::instance->pdd.account, "staffplayer");
  EXPECT_TRUE(PlayerInfo::SavingAllowed());
}

TEST_F(SupportLogin, NamingARoleAfterAFailedQueryLeavesTheDeviceWithItsOwnAccount) {
  OpenRoleFailingWith(kQueryFailedMessage);
  Type("CreatRole/InputField", "过客");
  // A name that is taken leads to a download and a reload.
  const engine::HttpReply taken{"", ToJson(PCode{.code = "409", .message = std::string(kNameTakenMessage)})};
  // Fails only the registration, so the download that follows is answered by the server.
  game().Intercept([taken](const engine::HttpRequest& request) {
    return request.url.ends_with(endpoint::kRegister) ? std::optional(taken) : std::nullopt;
  });
  Click("CreatRole/Create");
  Wait(1);
  // The reload starts from the stored login. Had the opened account been written there, the device
  // would come up with the wrong role.
  EXPECT_THAT(StoredLogin(), testing::StartsWith("staffplayer#"));
  EXPECT_EQ(LoginRole::instance->pdd.account, "staffplayer");
  EXPECT_EQ(Player().nick, "叶知秋");
}

TEST_F(SupportLogin, BackingOutAfterAFailedQueryReturnsToTheOwnGame) {
  OpenRoleFailingWith(kQueryFailedMessage);
  // Leaving the naming page without a name must restore the account just as closing the message
  // does.
  Click("CreatRole/Back");
  Wait(1);
  EXPECT_EQ(LoginRole::instance->pdd.account, "staffplayer");
  EXPECT_TRUE(PlayerInfo::SavingAllowed());
}

TEST_F(Saves, TheEditorTestsTheServerFromItsPanel) {
  options.platform = engine::PlatformKind::WindowsEditor;
  PlayWithStones(40);
  const auto uploadsOnPressing = [&](const char* button) {
    // Clicks inside UploadsDuring, so the press and the update it sends fall within the count.
    return UploadsDuring([button] { At("GoldFinger").Find(button).Click(); });
  };
  game().Key('g');
  EXPECT_EQ(uploadsOnPressing("UpdateTest"), 0);
  ExpectTip("-账号数据错误9");  // it only ever replaces a cloud save
  // Creates the cloud save that the first press was missing, so the same button now sends one
  // update.
  Run([] {
    Knapsack2::instance->savetest = 1;
    SaveAndUpload();
  });
  Dismiss();
  EXPECT_EQ(uploadsOnPressing("UpdateTest"), 1);

  const DateTime serverTime = Now();
  game().Intercept([](const auto&) { return engine::HttpReply{"no route", ""}; });
  Click("GoldFinger/TestTime");
  ExpectLog("no route-6");
  // Without a server the button falls back on a fixed day, 12 February 2024, moved by `testNum`
  // days.
  EXPECT_EQ(Now(), DateTime(2024, 2, 12).AddDays(LoginRole::instance->testNum));
  game().Intercept({});
  for (const char* button : {"GoldFinger/GetTime", "GoldFinger/GetTest"}) {
    // Resets the clock before each button, or the second could pass on the time that the first one
    // fetched.
    Run([] { LoginRole::instance->ParseTime(0); });
    Click(button);
    EXPECT_GE(Now(), serverTime) << button;
  }
}

}  // namespace
}  // namespace stillpeak
