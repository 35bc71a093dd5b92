/*
 * Checks the records that players share, such as the notice and the rankings, both as a client
 * gets them from a running server and as the operator reads and replaces them in its database.
 * LoginOf builds the login of a storage account from the fixture's settings, and RecordOf uses it
 * to fetch and unpack the stored blob. The last test leaves the fixture aside and starts the
 * built-in server, which makes up its own passwords.
 */
#include "core/blob.hpp"
#include "server/built_in_server.hpp"
#include "server/server_fixture.hpp"

namespace stillpeak::server {
namespace {

class SharedRecords : public ServerFixture {
 protected:
  PlayerData LoginOf(const StorageAccount& account) const { return account.LoginRecord(settings); }
  std::string RecordOf(const StorageAccount& account) {
    // A record that does not unpack gives "no blob", so the comparison fails with a readable text.
    return EncryptionCode::DecompressString1(Stored(LoginOf(account))).value_or("no blob");
  }
};

TEST_F(SharedRecords, TheFirstNoticeIsPackedTwiceAndOpensTheGame) {
  // RecordOf takes off the outer packing, which leaves a PGSave as JSON; its playerData1 is a
  // second blob, and that one holds the notice.
  const PGSave outer = FromJson<PGSave>(RecordOf({Storage::Notice})).value();
  const auto notice =
      FromJson<LMNotice>(EncryptionCode::DecompressString1(outer.playerData1).value()).value();
  EXPECT_EQ(notice.version, STILLPEAK_VERSION);
  EXPECT_EQ(notice.iosVersion, STILLPEAK_VERSION);
  EXPECT_EQ(notice.error, 0);
  // The season is asked with SystemClock, not with the fixture's now, which stands at kStart.
  EXPECT_TRUE(notice.IsNiHongSeason(DateTime::FromUnix(SystemClock())));
  // Storing it checks the type of each of its values.
  EXPECT_NO_THROW(admin.ReplaceRecord({Storage::Notice}, admin.ReadRecord({Storage::Notice})));
}

TEST_F(SharedRecords, EachAreaAndBracketStartsEmptyAndKeepsItsOwnLastUpload) {
  // The pairs have keys that are easily confused: PoMieACC100 is the beginning of PoMieACC1000,
  // the key of NiHong. A loose match would change the other record.
  const std::pair<StorageAccount, StorageAccount> neighbours[] = {
      {{Storage::Rank, 1}, {Storage::Rank, 2}},
      {{Storage::PoMie, 100}, {Storage::NiHong}},
      {{Storage::WorldBoss, 300}, {Storage::WorldBoss, 4000}},
      {{Storage::FengYun}, {Storage::PoMie, 1}},
  };
  for (const auto& [written, other] : neighbours) {
    EXPECT_THAT(RecordOf(written), testing::ContainsRegex(R"re("(list|player)": \[\])re"));
    const std::string before = RecordOf(other);
    // Upload logs in again, yet the token from this earlier login must stay valid, since many
    // players use the same account at once. The later write wins.
    const std::string firstToken = client->Login(LoginOf(written)).token;
    EXPECT_EQ(client->Upload(LoginOf(written), PackRecord(Packing::Once, "earlier")).code, "200");
    EXPECT_EQ(client->Update(written.Key(), firstToken, PackRecord(Packing::Once, "later")).code, "200");
    EXPECT_EQ(RecordOf(written), "later");
    EXPECT_EQ(RecordOf(other), before);
  }
}

TEST_F(SharedRecords, NoClientUpdatesTheNoticeOrTheTestFile) {
  for (const Storage kind : {Storage::Notice, Storage::TestFile}) {
    const std::string before = Stored(LoginOf({kind}));
    // Without this check two empty answers would also pass as an unchanged record.
    EXPECT_THAT(before, testing::StartsWith("H4sIAA"));
    EXPECT_EQ(client->Upload(LoginOf({kind}), {"defaced"}).code, "403");
    EXPECT_EQ(Stored(LoginOf({kind})), before);
  }
}

TEST_F(SharedRecords, ALoginNeedsTheRightAreaAndAPasswordThatIsSet) {
  // The running server was started with the old settings, so the cleared prefix needs a restart.
  settings.pomiePasswordPrefix.clear();
  Restart();
  // In turn: the password of another index, the right password with the wrong area, and two tries
  // at an account whose prefix is not set, where neither an empty password nor the bare index may
  // open it.
  const PlayerData cases[] = {
      {.account = "LMRANK1", .password = LoginOf({Storage::Rank, 2}).password, .areaId = 222},
      {.account = "LMRANK1", .password = LoginOf({Storage::Rank, 1}).password, .areaId = 20001},
      {.account = "PoMieACC1", .password = "", .areaId = 222},
      {.account = "PoMieACC1", .password = "1", .areaId = 222},
  };
  for (const PlayerData& login : cases) EXPECT_EQ(client->Login(login).code, 401) << ToJson(login);
}

TEST_F(SharedRecords, TheOperatorReadsReportsAndChangesTheNoticeOfARunningServer) {
  const PGSave report{"broken", "equipment", "bag", "note", "", "道友", "42", "build", "17"};
  EXPECT_EQ(client->Upload(LoginOf({Storage::BrokenSaveBox}), report).code, "200");
  EXPECT_EQ(admin.ReadRecord({Storage::BrokenSaveBox}), ToJson(report));

  LMNotice notice = admin.ReadNotice();
  notice.error = 1;
  admin.ReplaceNotice(notice);
  // An empty text, a list, an object cut short, a text for a number and a truth value for a number
  // are all refused. The check after the loop shows that the notice stored before them survived
  // and that the running server already serves it.
  for (const char* bad : {"", "[]", R"({"error":0)", R"({"error":"0"})", R"({"nihongEnd":{"year":true}})"}) {
    EXPECT_THROW(admin.ReplaceRecord({Storage::Notice}, bad), std::runtime_error) << bad;
  }
  EXPECT_EQ(ToJson(UnpackNotice(Stored(LoginOf({Storage::Notice}))).value()), ToJson(notice));
}

TEST(BuiltInServer, GeneratesItsMissingPasswordsOnceAndOpensEveryStorageAccount) {
  const ScratchFolder folder;
  // Runs a server on the named folder and returns a copy of its settings, as the server itself
  // ends with the call.
  const auto start = [&](const char* name) {
    const BuiltInServer server(folder.Path() / name, LoadSettings(), [] { return 42; });
    const Settings& settings = server.ClientSettings();
    // std::size counts the closing null of the literal, 17 for 16 characters, so the colon is
    // skipped too and the port is left.
    RawClient client(std::stoi(settings.serverUrl.substr(std::size("http://127.0.0.1"))));
    for (const StorageDescription& storage : StorageDescriptions()) {
      // Index 300 is one that WorldBoss accepts, unlike 350, so it can serve for each kind.
      const PGData reply = client.Login(StorageAccount{storage.kind, 300}.LoginRecord(settings));
      EXPECT_EQ(std::tie(reply.code, reply.time), std::tuple(200, 42)) << storage.key;
    }
    return settings;
  };
  const Settings first = start("mine");
  EXPECT_EQ(first.noticePassword, "WinoxKelb");
  EXPECT_FALSE(first.HasSupportSecret());
  // The same folder gives the same generated password again, another folder a different one.
  EXPECT_EQ(start("mine").rankPasswordPrefix, first.rankPasswordPrefix);
  EXPECT_NE(start("theirs").rankPasswordPrefix, first.rankPasswordPrefix);
}

}  // namespace
}  // namespace stillpeak::server
