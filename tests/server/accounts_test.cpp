/*
 * Runs a server on a database file and checks accounts from the client's side: registering,
 * logging in for a token, updating the save with that token, and refusing or supporting an
 * account. Tests move the fixture's `now` to let time pass, and use Restart to prove that
 * something is on disk and not just in memory. Refusals are checked twice over, by the reply and
 * by reading afterwards what is stored.
 */
#include <list>
#include <sstream>

#include "server/server_fixture.hpp"
#include "server/sqlite.hpp"

namespace stillpeak::server {
namespace {

using testing::HasSubstr;
using testing::Not;

using Accounts = ServerFixture;

PlayerData With(PlayerData account, std::string password) {
  // Works on its own copy, so the shared records such as kAlice keep their password.
  account.password = std::move(password);
  return account;
}

PlayerData In(PlayerData account, int areaId) {
  account.areaId = areaId;
  return account;
}

TEST_F(Accounts, RegisterLogInUpdateAndComeBackAfterARestart) {
  PlayerData wanted = kAlice;
  wanted.playerData1 = "first";
  wanted.notice = "1.0.0LinuxWangPan";
  // A client can't choose its role id: the 7 is ignored and the server gives out 10001.
  wanted.roleId = 7;
  Register(wanted);
  // Parts the two times in the reply: the login time moves on by 100, while the record keeps the
  // time of registration.
  now += 100;

  const PGData login = client->Login(kAlice);
  EXPECT_EQ(login.code, 200);
  EXPECT_EQ(login.time, kStart + 100);
  // The password is blanked in what comes back.
  PlayerData expected = With(wanted, "");
  expected.roleId = 10001;
  expected.time = kStart;
  expected.last_ip = "127.0.0.1";
  EXPECT_EQ(ToJson(login.roleInfo), ToJson(expected));

  // The length is given because the text has a zero byte in it. Without it the string would end
  // there, after 8 of the 12 bytes.
  const std::string awkward("静峰\"'\0;--", 12);
  EXPECT_EQ(client->Update("alice1", login.token, {"one", "two", awkward, "note", "1^5"}).code, "200");
  Restart();
  const PlayerData stored = client->Login(kAlice).roleInfo;
  EXPECT_EQ(
      std::tie(stored.playerData1, stored.playerData2, stored.playerData3, stored.notice, stored.nick_name),
      std::tuple("one", "two", awkward, "note", "1^5"));
  EXPECT_EQ(ToJson(client->Time()), R"({"code":200,"time":1700000100})");
}

TEST_F(Accounts, ANameIsTakenOnlyWithinItsAreaEvenInARace) {
  RawClient rival(server->Port());
  // Sent without waiting for the answer, so both registrations are under way at once. Either may
  // win, and the checks below follow from which one did.
  rival.Send(RawClient::PostText("role", ToJson(With(kAlice, "rivals-password"))));
  const PCode mine = client->Register(kAlice);
  const PCode theirs = FromJson<PCode>(rival.Receive().body).value();
  const bool won = mine.code == "200";
  EXPECT_NE(theirs.code == "200", won);
  EXPECT_THAT((won ? theirs : mine).message, HasSubstr("账号重复"));
  // The two passwords differ, so logging in with this one works only if this registration was the
  // one stored.
  EXPECT_EQ(client->Login(kAlice).code == 200, won);
  EXPECT_THAT(client->Register(kAlice).message, HasSubstr("账号重复"));

  Register(In(kAlice, 20002));
  // Role ids are not counted per area: the same name in area 20002 gets a higher one.
  EXPECT_GT(client->Login(In(kAlice, 20002)).roleInfo.roleId, 10001);
}

TEST_F(Accounts, RegistrationRefusesBadNamesAndStorageNamesAndAreas) {
  // Each record has one fault. The names from the injection attempt to the storage names come with
  // a valid password and area, so the name alone must be refused.
  const PlayerData cases[] = {
      With(kAlice, "short"),
      With(kAlice, "has#sign"),
      {.account = "a' OR 1=1", .password = "123456", .areaId = 20001},
      {.account = "NoticeGUard", .password = "123456", .areaId = 20001},
      {.account = "LMRANK7", .password = "123456", .areaId = 20001},
      In(kAlice, 222),
      In(kAlice, 14),
      In(kAlice, 21000),
  };
  for (const PlayerData& wanted : cases) {
    const PCode reply = client->Register(wanted);
    EXPECT_THAT(reply.code, testing::AnyOf("400", "403")) << ToJson(wanted);
    // Nobody holds these names, so the duplicate reply would give a wrong reason.
    EXPECT_THAT(reply.message, Not(HasSubstr("账号重复")));
    EXPECT_NE(client->Login(wanted).code, 200);
  }
}

TEST_F(Accounts, AWrongLoginGetsNothingBeforeOrAfterARightOne) {
  Register(kAlice);
  Register(kBob);
  ASSERT_EQ(client->Upload(kAlice, {"private"}).code, "200");
  // Upload has logged Alice in already. The restart drops whatever the server remembers, so the
  // first round meets it before a right login and the second after one.
  Restart();
  for (int round = 0; round < 2; ++round) {
    // Another account's password, an empty one, and an area where the name does not exist all get
    // the same message, so the reply does not tell which names are taken.
    for (const PlayerData& login : {With(kAlice, kBob.password), With(kAlice, ""), In(kAlice, 20002)}) {
      const PGData reply = client->Login(login);
      EXPECT_NE(reply.code, 200);
      EXPECT_THAT(reply.message, HasSubstr("账号或密码错误"));
      // The two joined are empty only if both are.
      EXPECT_EQ(reply.roleInfo.playerData1 + reply.token, "");
    }
    EXPECT_EQ(Stored(kAlice), "private");
    EXPECT_EQ(client->Login(kBob).code, 200);
  }
}

TEST_F(Accounts, PasswordsAreStoredAsArgon2idInAnOwnerOnlyFile) {
  Register(kAlice);
  // Stops the server first, so the bytes read below are what it leaves behind on disk.
  server.reset();
  std::ostringstream bytes;
  bytes << std::ifstream(database).rdbuf();
  // The parameters are part of the stored text: m is the memory in KiB and t the number of passes.
  EXPECT_TRUE(bytes.view().find("$argon2id$v=19$m=19456,t=2,") != std::string::npos);
  EXPECT_TRUE(bytes.view().find(kAlice.password) == std::string::npos);
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(database).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Accounts, AQueueOfHashesStallsNoOtherRequest) {
  Register(kAlice);
  // A list builds its clients in place and does not move them as it grows.
  std::list<RawClient> guessers;
  for (int i = 0; i < 200; ++i) {
    guessers.emplace_back(server->Port()).Send(RawClient::PostText("login", ToJson(With(kAlice, "a-guess"))));
  }
  // The first answer shows that the server has begun on the queue.
  ASSERT_EQ(guessers.front().Receive().status, 200);
  EXPECT_EQ(client->Upload(kAlice, {"meanwhile"}).code, "200");
  // If Alice's upload had waited for the queue, nearly all 200 answers would be in by now.
  EXPECT_LT(std::ranges::count_if(guessers, &RawClient::HasInput), 150);
}

TEST_F(Accounts, ATokenOpensOnlyItsOwnAccountAndAreaUntilItExpires) {
  for (const PlayerData& account : {kAlice, kBob, In(kAlice, 20002)}) Register(account);
  const std::string token = client->Login(kAlice).token;
  // A second login gives a new token and leaves the first one valid, as the updates below show.
  EXPECT_NE(client->Login(kAlice).token, token);

  std::string forged = token;
  // Picks a digit that differs from the one there, so exactly one character changes.
  forged[60] = forged[60] == '0' ? '1' : '0';
  EXPECT_EQ(client->Update("bobby2", token, {"stolen"}).code, "401");
  EXPECT_EQ(client->Update("LMRANK1", token, {"stolen"}).code, "401");
  for (const std::string& bad : {forged, std::string(), std::string("1"), std::string(token.size(), 'z')}) {
    EXPECT_EQ(client->Update("alice1", bad, {"forged"}).code, "401");
  }
  EXPECT_NE(client->Login(With(kAlice, token)).code, 200);

  // The last valid second. Two updates show that a token is not used up, and the refusal one
  // second later that using it does not prolong it.
  now += kHour - 1;
  EXPECT_EQ(client->Update("alice1", token, {"earlier"}).code, "200");
  EXPECT_EQ(client->Update("alice1", token, {"later"}).code, "200");
  now += 1;
  EXPECT_EQ(client->Update("alice1", token, {"too late"}).code, "401");
  EXPECT_EQ(Stored(kAlice), "later");
  EXPECT_EQ(Stored(kBob) + Stored(In(kAlice, 20002)), "");
}

TEST_F(Accounts, ARefusedAccountGetsTheEmptyReplyUntilItIsReadmitted) {
  Register(kAlice);
  const std::string token = client->Login(kAlice).token;
  admin.SetRefused("alice1", 20001, true);
  // The reply is a plain 200 with no body, not an error record. A token issued earlier is cut off
  // as well, with 403.
  const Reply refused = client->Post("login", ToJson(kAlice));
  EXPECT_EQ(std::tie(refused.status, refused.body), std::tuple(200, ""));
  EXPECT_EQ(client->Update("alice1", token, {"refused"}).code, "403");

  admin.SetRefused("alice1", 20001, false);
  EXPECT_EQ(client->Upload(kAlice, {"back"}).code, "200");
  // The name exists in area 20001 only, so there is no account to refuse here.
  EXPECT_THROW(admin.SetRefused("alice1", 20002, true), std::runtime_error);
}

TEST_F(Accounts, AFailedReadIsNeverTakenForAnEmptySave) {
  Register(kAlice);
  // Breaks the database under the running server. The login must report an error, because an empty
  // save is what a newly registered account has.
  Connection(database).RunScript("DROP TABLE saves");
  EXPECT_THAT(client->Post("login", ToJson(kAlice)).body,
              testing::AllOf(testing::StartsWith(R"({"code":500,)"), HasSubstr("服务器查询异常")));
}

TEST_F(Accounts, ASupportPassOpensOneAccountForAWhile) {
  for (const PlayerData& account : {kAlice, kBob, In(kAlice, 20002)}) Register(account);
  // The role id names the account: 10001 is the first one registered, Alice. The reply carries a
  // password made for the purpose, and her own goes on working.
  const PGLogin support = client->AdminLogin({"10001", "OnlyForStaff"});
  ASSERT_EQ(support.code, 200);
  const PlayerData& pass = support.roleInfo;
  EXPECT_EQ(client->Upload(pass, {"mended"}).code, "200");
  EXPECT_EQ(Stored(kAlice), "mended");

  EXPECT_NE(client->Login(With(kBob, pass.password)).code, 200);
  EXPECT_NE(client->Login(In(pass, 20002)).code, 200);
  now += 2 * kHour;
  EXPECT_NE(client->Login(pass).code, 200);
}

TEST_F(Accounts, ASupportLoginNeedsTheSecretAndIsOffWithoutOne) {
  Register(kAlice);
  const auto refused = [&](const DataDelete& asked) {
    const PGLogin reply = client->AdminLogin(asked);
    // A refusal must also leave the account fields blank, not just carry an error code.
    return reply.code >= 400 && reply.roleInfo.account.empty() && reply.roleInfo.password.empty();
  };
  EXPECT_TRUE(refused({"10001", "OnlyForStaf"}));
  EXPECT_TRUE(refused({"10001", ""}));
  EXPECT_TRUE(refused({"10002", "OnlyForStaff"}));
  EXPECT_TRUE(refused({"0 OR 1=1", "OnlyForStaff"}));
  settings.supportSecret.clear();
  // The cleared secret counts from the restart on, and then the support login is off.
  Restart();
  EXPECT_TRUE(refused({"10001", ""}));
}

}  // namespace
}  // namespace stillpeak::server
