/*
 * Sends damaged requests over raw connections and expects answers with a status below 500 and
 * without the message of a failed query. The requests carry a valid token of Alice's, so that
 * lightly damaged ones can get past the login check. Bob's save is the witness: it is read again
 * after each round and must be unchanged.
 */
#include "server/server_fixture.hpp"
#include "soak/mutator.hpp"
#include "soak/rounds.hpp"

namespace stillpeak::server {
namespace {

constexpr int kRequestsPerRound = 200;

class ServerFuzz : public ServerFixture {
 protected:
  // A request that the server would grant, damaged in its values, in its JSON or as HTTP.
  std::string MutatedRequest(const std::string& token, Random& random) const {
    // The save travels as a JSON string inside the update, so it can be damaged on its own while
    // the request around it stays whole.
    const std::string save = MutateJson(ToJson(PGSave{"player", "equipment", "bag"}), random);
    // One update names Bob's account but carries the token passed in, which is Alice's; if it were
    // accepted, Bob's save would change.
    const std::pair<std::string_view, std::string> sound[] = {
        {endpoint::kLogin, ToJson(kAlice)},
        {endpoint::kLogin, ToJson(StorageAccount{Storage::Rank, 1}.LoginRecord(settings))},
        {endpoint::kLogin, ToJson(StorageAccount{Storage::WorldBoss, 300}.LoginRecord(settings))},
        {endpoint::kRegister, ToJson(kAlice)},
        {endpoint::kUpdate, ToJson(UpRole{save, kAlice.account, token})},
        {endpoint::kUpdate, ToJson(UpRole{save, kBob.account, token})},
        {endpoint::kAdminLogin, ToJson(DataDelete{"10001", settings.supportSecret})},
    };
    const auto& [endpoint, body] = PickFrom(random, sound);
    // Int leaves out its upper bound, so the default stands for 3 alone and the four ways are
    // equally likely.
    switch (random.Int(0, 4)) {
      case 0: return RawClient::PostText(endpoint, MutateJson(body, random));
      case 1: return RawClient::PostText(endpoint, MutateBytes(body, random));
      case 2: return MutateBytes(RawClient::PostText(endpoint, body), random);
      default:
        // Only the head and the chunk size are damaged. The size is in hexadecimal, so a body of
        // 26 bytes is announced as 1a.
        return MutateBytes(
                   fmt::format(
                       "POST /{} HTTP/1.1\r\nExpect: 100-continue\r\nTransfer-Encoding: chunked\r\n\r\n{:x}\r\n",
                       endpoint, body.size()),
                   random) +
               body + "\r\n0\r\n\r\n";
    }
  }
};

TEST_F(ServerFuzz, NoRequestHarmsTheServerOrAnotherPlayer) {
  Register(kAlice);
  Register(kBob);
  ASSERT_EQ(client->Upload(kBob, {.playerData1 = "Bob's save"}).code, "200");
  const std::string token = client->Login(kAlice).token;

  ForEachRound({.brief = 5, .full = 250}, [&](Random& random) {
    for (int i = 0; i < kRequestsPerRound; ++i) {
      const std::string request = MutatedRequest(token, random);
      RawClient peer(server->Port());
      peer.Send(request);
      // Tells the server that no more bytes will come, even where a damaged length promises them.
      peer.HalfClose();
      const Reply reply = peer.Receive();
      EXPECT_LT(reply.status, 500) << request;
      EXPECT_THAT(reply.body, testing::Not(testing::HasSubstr(kQueryFailedMessage))) << request;
      Tally(fmt::format("mutated requests answered with status {}", reply.status));
    }
    EXPECT_EQ(RawClient(server->Port()).Login(kBob).roleInfo.playerData1, "Bob's save");
  });
}

}  // namespace
}  // namespace stillpeak::server
