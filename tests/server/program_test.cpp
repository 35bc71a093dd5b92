/*
 * Runs the server as a separate process, to test what can't be seen from inside it: being killed,
 * a disk that refuses writes, exit codes and printed messages. Serving starts a server on the
 * database, and Command runs one command to its end on the same file. The client talks to the
 * server over its port, as in the other server tests. What counts is what a later process or
 * client finds in the database.
 */
#include <latch>
#include <thread>

#include <sys/resource.h>

#include "core/text.hpp"
#include "server/server_fixture.hpp"
#include "server/server_process.hpp"

namespace stillpeak::server {
namespace {

using testing::HasSubstr;
using testing::Not;

class Program : public testing::Test {
 protected:
  // Runs a command on the database, which must end with `status`, and gives its output.
  std::string Command(std::vector<std::string> arguments, int status = 0) {
    // Reads `database` at the time of the call, so a test can point later commands at another file
    // by changing it.
    arguments.insert(arguments.end(), {"--db", database});
    ServerProcess command(std::move(arguments));
    EXPECT_EQ(command.Finish(), status) << command.Output();
    return command.Output();
  }

  ScratchFolder folder;
  std::filesystem::path database = folder.Path() / "server.db";
};

PlayerData Writer(int number) {
  return {.account = fmt::format("writer{}", number), .password = "123456", .areaId = 20001};
}

// Its three blobs belong together, so a torn write shows.
PGSave NumberedSave(int number) {
  const std::string text = std::to_string(number);
  // Save 26 is "26", then 20,000 times the digit 6, then "26" again.
  return {text, std::string(20'000, text.back()), text};
}

TEST_F(Program, KillingItUnderConcurrentUpdatesLosesNoAcknowledgedOne) {
  constexpr int kWriters = 8;
  constexpr int kUpdatesBeforeTheKill = 25;
  std::array<int, kWriters> acknowledged{};
  ServerProcess victim = ServerProcess::Serving(database);
  std::latch underWay(kWriters);
  std::vector<std::jthread> writers;
  for (int i = 0; i < kWriters; ++i) {
    // The number and the port are copied, because the loop goes on while the thread runs. Each
    // thread writes to its own element of `acknowledged`, so no lock is needed.
    writers.emplace_back([&, i, port = victim.Port()] {
      RawClient client(port);
      client.Register(Writer(i));
      // The counter goes up only after a 200, so it holds the last save the server has confirmed.
      // The kill makes the next upload fail, which ends the loop.
      while (client.Upload(Writer(i), NumberedSave(acknowledged[i] + 1)).code == "200") {
        // The count passes this value once, so a writer counts down once.
        if (++acknowledged[i] == kUpdatesBeforeTheKill) underWay.count_down();
      }
      // A writer that fails early must still count down, or the wait below would not end.
      if (acknowledged[i] < kUpdatesBeforeTheKill) underWay.count_down();
    });
  }
  underWay.wait();
  victim.Stop(SIGKILL);
  // Destroying a jthread joins it, so the counters are final before they are read.
  writers.clear();

  ServerProcess survivor = ServerProcess::Serving(database);
  RawClient client(survivor.Port());
  for (int i = 0; i < kWriters; ++i) {
    ASSERT_GE(acknowledged[i], kUpdatesBeforeTheKill);
    const PlayerData stored = client.Login(Writer(i)).roleInfo;
    const int number = ParseInt(stored.playerData1).value_or(0);
    // An update may have been stored just before the kill without its answer getting through, so
    // one more than the confirmed number is right too. A lower number would be a lost save.
    EXPECT_THAT(number, testing::AnyOf(acknowledged[i], acknowledged[i] + 1));
    EXPECT_TRUE(stored.playerData2 == NumberedSave(number).playerData2 &&
                stored.playerData3 == stored.playerData1);
  }
}

TEST_F(Program, ADiskThatTakesNothingGivesAnErrorUntilItDoesAgain) {
  ServerProcess server = ServerProcess::Serving(database);
  RawClient client(server.Port());
  ASSERT_EQ(client.Register(kAlice).code, "200");
  ASSERT_EQ(client.Upload(kAlice, {"kept"}).code, "200");

  rlimit usual{};
  ASSERT_EQ(prlimit(server.Pid(), RLIMIT_FSIZE, nullptr, &usual), 0);
  // A file size limit of 0 makes writes to files fail, as on a full disk. The hard limit stays as
  // it was, so the soft one can be raised again later.
  const rlimit nothing{0, usual.rlim_max};
  ASSERT_EQ(prlimit(server.Pid(), RLIMIT_FSIZE, &nothing, nullptr), 0);
  EXPECT_EQ(client.Upload(kAlice, {"lost"}).code, "500");
  EXPECT_EQ(client.Register(kBob).code, "500");
  // Reading still works, and the failed upload has not touched the earlier save.
  EXPECT_EQ(client.Login(kAlice).roleInfo.playerData1, "kept");

  ASSERT_EQ(prlimit(server.Pid(), RLIMIT_FSIZE, &usual, nullptr), 0);
  // The same registration now succeeds, so the failed one left no half-made account to block the
  // name.
  EXPECT_EQ(client.Register(kBob).code, "200");
  EXPECT_EQ(server.Stop(SIGTERM), 0);
  EXPECT_THAT(server.Output(), HasSubstr("cannot write"));
  EXPECT_THAT(server.Output(), Not(HasSubstr(kAlice.password)));
}

TEST_F(Program, ItSaysWhyItCannotStart) {
  // Port 0 lets the system pick a free one, so nothing but the database can stop this command.
  const std::vector<std::string> serve = {"serve", "--listen", "127.0.0.1:0"};
  // No database has been created yet, and `print` must report that, not make an empty one.
  EXPECT_THAT(Command({"print", "NoticeGUard"}, 1), HasSubstr("unable to open"));
  EXPECT_THAT(Command({"serve", "--listen", "127.0.0.1"}, 1), HasSubstr("HOST:PORT"));

  ServerProcess first = ServerProcess::Serving(database);
  // The first server still holds this port.
  EXPECT_THAT(Command({"serve", "--listen", fmt::format("127.0.0.1:{}", first.Port())}, 1),
              HasSubstr("cannot listen"));
  database = folder.Path() / "no such folder" / "server.db";
  EXPECT_THAT(Command(serve, 1), HasSubstr("unable to open"));
  database = folder.Write("letter.txt", std::string(500, 'x'));
  EXPECT_THAT(Command(serve, 1), HasSubstr("not a database"));
}

TEST_F(Program, TheOperatorsCommandsWorkWhileItServes) {
  ServerProcess server = ServerProcess::Serving(database);
  RawClient client(server.Port());
  // Edits what the program itself printed, so the test also shows that its output can be fed back
  // in. The replaced text depends on the space after the colon.
  const std::string printed = Command({"print", "NoticeGUard"});
  Command({"replace", "NoticeGUard",
           folder.Write("notice.json", ReplaceAll(printed, "\"error\": 0", "\"error\": 2"))});
  // Reads the notice back through the running server, which has to pick up the change without a
  // restart.
  const PGData notice = client.Login(StorageAccount{Storage::Notice}.LoginRecord(LoadSettings()));
  EXPECT_EQ(UnpackNotice(notice.roleInfo.playerData1).value().error, 2);
  // A misspelt key is refused by name. If it were ignored, the operator would believe the value
  // was set.
  EXPECT_THAT(Command({"replace", "PoMieACC1", folder.Write("bad.json", R"({"erro":1})")}, 1),
              HasSubstr("\"erro\""));
  EXPECT_THAT(Command({"print", "alice1"}, 1), HasSubstr("not a storage account"));

  ASSERT_EQ(client.Register(kAlice).code, "200");
  // The command takes the short area number: 1 here stands for the account's areaId 20001.
  Command({"refuse", "alice1", "--area", "1"});
  EXPECT_EQ(client.Post("login", ToJson(kAlice)).body, "");
  Command({"readmit", "alice1", "--area", "1"});
  EXPECT_EQ(client.Login(kAlice).code, 200);
}

}  // namespace
}  // namespace stillpeak::server
