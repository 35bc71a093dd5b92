/*
 * Sends the server input that is broken, oversized, cut short or slow, and checks the status it
 * answers with. BadInput wraps each test: SetUp stores a save for Alice, and TearDown reads it
 * back after whatever the test did. Raw bytes go through RawClient, and bodies that should fail on
 * the save alone are built by UpdateBody. A change to the limits or to the parsing has to keep
 * both the status codes and that final check.
 */
#include <list>

#include "server/server_fixture.hpp"

namespace stillpeak::server {
namespace {

// 16,777,216 bytes. The Content-Length written out in the size test below has to stay equal to
// this.
constexpr std::size_t kBodyLimit = 16 << 20;

// Whatever a test sends, Alice's save stays as it is and she is still served afterwards.
class BadInput : public ServerFixture {
 protected:
  void SetUp() override {
    Register(kAlice);
    ASSERT_EQ(client->Upload(kAlice, {"kept"}).code, "200");
  }
  void TearDown() override {
    // Uses a new connection, because a test may leave `client` closed or in the middle of a
    // request.
    EXPECT_EQ(RawClient(server->Port()).Login(kAlice).roleInfo.playerData1, "kept");
  }

  std::string UpdateBody(std::string payload) {
    // Logs in for a valid token, so the payload is the only thing that can be wrong. The payload
    // is JSON text carried as a string inside the outer record.
    return ToJson(UpRole{std::move(payload), "alice1", client->Login(kAlice).token});
  }
};

TEST_F(BadInput, BodiesThatAreNotTheRecordAreRejected) {
  // 100,000 nested arrays would use up the stack of a parser that recurses without a limit.
  const std::string deep = R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  const std::pair<const char*, std::string> cases[] = {
      {"login", ""},
      {"login", "account=alice1&password=wonder"},
      {"login", "[]"},
      {"login", deep},
      {"login", R"({"account":"alice1","password":"wonder^land","areaId":"20001"})"},
      {"role", R"({"account":1234567,"password":"123456","areaId":20001})"},
      {"role", R"({"account":"carol3","password":"123456","areaId":20001} trailing)"},
      {"adminLogin", R"({"roleId":"10001","secret":true})"},
      {"update", R"({"update":{},"account":"alice1","token":"1"})"},
      {"update", UpdateBody("")},
      {"update", UpdateBody(R"({"playerData1":"cut)")},
      {"update", UpdateBody(R"({"playerData1":null})")},
      {"update", UpdateBody(R"({"playerData1":["x"]})")},
      {"update", UpdateBody(deep)},
  };
  // Just the start of the body goes into a failure message, since `deep` is over 200,000
  // characters long.
  for (const auto& [endpoint, body] : cases)
    EXPECT_EQ(client->Post(endpoint, body).status, 400) << body.substr(0, 80);
}

TEST_F(BadInput, RequestsThatAreNotTheProtocolAreRejected) {
  // The two long fillers belong to a header and a chunk line that exceed what is accepted. The
  // last chunk size is hexadecimal: 1000001 is 16,777,217, one byte over the limit, and is refused
  // on the announcement alone, before any data follows.
  const std::pair<std::string, int> cases[] = {
      {"GET /login HTTP/1.1\r\n\r\n", 405},
      {"POST /time HTTP/1.1\r\n\r\n", 405},
      {"GET /../time HTTP/1.1\r\n\r\n", 404},
      {"\x16\x03\x01 not HTTP\r\n\r\n", 400},
      {"POST /login HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
      {"GET /time HTTP/1.1\r\nFiller: " + std::string(100'000, 'x') + "\r\n\r\n", 400},
      {"POST /login HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1;" + std::string(100'000, 'x'), 400},
      {"POST /login HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1000001\r\n", 413},
  };
  for (const auto& [bytes, status] : cases) {
    // A connection of its own for each case, so that leftover bytes can't spoil the next one.
    EXPECT_EQ(RawClient(server->Port()).Exchange(bytes).status, status) << bytes.substr(0, 80);
  }
}

TEST_F(BadInput, ABodyMayHave16MiBAndNoMore) {
  std::string body = ToJson(kAlice);
  // JSON allows spaces after the record, so padding gives a valid body of exactly the limit.
  body.resize(kBodyLimit, ' ');
  // Clients ask before they send a large body.
  const std::string asking =
      "POST /login HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 16777216\r\n\r\n";
  ASSERT_EQ(client->Exchange(asking).status, 100);
  // The body follows on the same connection, after the server has agreed to take it.
  EXPECT_EQ(FromJson<PGData>(client->Exchange(body).body).value().code, 200);

  body = UpdateBody(ToJson(PGSave{"too large"}));
  body.resize(kBodyLimit + 1, ' ');
  EXPECT_EQ(client->Post("update", body).status, 413);
}

TEST_F(BadInput, AHalfClosedRequestIsAnsweredOnlyIfItIsWhole) {
  // The extra space is there to be cut off. Without it the JSON is still complete, so the shorter
  // request looks whole, and only its announced length shows that a byte has not arrived.
  const std::string update = RawClient::PostText("update", UpdateBody(ToJson(PGSave{"cut"})) + " ");
  const std::pair<std::string, int> cases[] = {
      {update.substr(0, 20), 400},
      {update.substr(0, update.size() - 1), 400},
      {RawClient::PostText("login", ToJson(kAlice)), 200},
  };
  for (const auto& [bytes, status] : cases) {
    RawClient peer(server->Port());
    peer.Send(bytes);
    // Closes the sending side alone, so the answer can still be read.
    peer.HalfClose();
    EXPECT_EQ(peer.Receive().status, status);
  }
}

TEST_F(BadInput, SlowPeersHoldNobodyUpAndAreTimedOut) {
  // Half of the peers stop within the request line, the other half within the body.
  const auto stall = [&] {
    std::list<RawClient> peers;
    for (int i = 0; i < 20; ++i) {
      peers.emplace_back(server->Port()).Send("POST /upd");
      peers.emplace_back(server->Port()).Send("POST /update HTTP/1.1\r\nContent-Length: 99\r\n\r\n{");
    }
    return peers;
  };
  // Kept in a variable so that the 40 connections stay open while another client is served.
  const std::list<RawClient> waiting = stall();
  EXPECT_EQ(RawClient(server->Port()).Time().code, 200);
  EXPECT_TRUE(std::ranges::none_of(waiting, &RawClient::HasInput));

  http.patience = std::chrono::seconds(1);
  // The shorter patience takes effect with the restart, which also ends the first group of
  // connections.
  Restart();
  for (RawClient& peer : stall()) EXPECT_EQ(peer.Receive().status, 408);
  EXPECT_EQ(client->Receive().status, 0) << "an idle connection is just closed";
}

}  // namespace
}  // namespace stillpeak::server
