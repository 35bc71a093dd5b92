/*
 * Lets a presser that keeps to the online panels meet damaged replies, then restarts the game and
 * expects its save to be undamaged. PlayRounds hangs the damage given by a test on the hook that
 * sees requests and replies. One test damages replies as plain text; the other unpacks shared
 * records, mutates what they hold and packs them again, so that the damage gets past the
 * unpacking.
 */
#include "core/json.hpp"
#include "net/player_info.hpp"
#include "protocol/storage_accounts.hpp"
#include "soak/mutator.hpp"
#include "soak/soak.hpp"

namespace stillpeak {
namespace {

constexpr Effort kPresses{.brief = 250, .full = 500};

const std::vector<std::string> kOnlinePanels = {"DownFunction/Fight", "Fight/TopFunction/MiJing",
                                                "Fight/MiJingPanel", "TopUI/Rank", "OtherPanel/RankingPanel"};

// The storage account that the request logs in to, if it does.
std::optional<StorageAccount> StorageOf(const engine::HttpRequest& request) {
  if (!request.url.ends_with(endpoint::kLogin)) return std::nullopt;
  return FindStorageAccount(FromJson<PlayerData>(request.body).value().account);
}

void MutateSharedRecord(Packing packing, std::string& body, Random& random) {
  PGData reply = FromJson<PGData>(body).value();
  // A reference into `reply`, so the new blob is part of what ToJson writes at the end.
  std::string& blob = reply.roleInfo.playerData1;
  // The first pass lets the lists grow, so that the second has entries to work on.
  const std::string record = MutateJson(UnpackRecord(packing, {.playerData1 = blob}).value(), random);
  blob = PackRecord(packing, OneIn(random, 10) ? MutateBytes(record, random) : MutateJson(record, random))
             .playerData1;
  body = ToJson(reply);
}

class ReplyFuzz : public Soak {
 protected:
  using Damage = std::function<void(const engine::HttpRequest&, std::string& body, Random&)>;

  void PlayRounds(Effort rounds, const Damage& damage) {
    ForEachRound(rounds, [&](Random& random) {
      Presser presser(random, kOnlinePanels);
      bool meddling = false;
      BeginAfresh(random);
      options.meddle = [&](const engine::HttpRequest& request, engine::HttpReply& reply) {
        if (!meddling) return 0;
        // One reply in four passes unharmed, so sound and damaged answers mix within a session.
        if (!OneIn(random, 4)) damage(request, reply.body, random);
        return 0;
      };
      PlayRich(random.Int(400, 1200), random);

      meddling = true;
      Press(presser, kPresses.Count());
      // Both the setup and this restart run on sound replies, so damage met here comes from what
      // the game saved.
      meddling = false;
      Restart(kDay);
      EXPECT_FALSE(PlayerInfo::MetDamage());
      Tally("presses amid mutated replies", presser.Presses());
    });
  }
};

TEST_F(ReplyFuzz, AnyReplyIsSurvived) {
  PlayRounds({.brief = 2, .full = 30}, [](const engine::HttpRequest&, std::string& body, Random& random) {
    body = OneIn(random, 4) ? MutateBytes(body, random) : MutateJson(body, random);
    Tally("mutated replies");
  });
}

TEST_F(ReplyFuzz, AnySharedRecordCanBeShownAndPlayed) {
  PlayRounds({.brief = 2, .full = 30},
             [](const engine::HttpRequest& request, std::string& body, Random& random) {
               const std::optional<StorageAccount> storage = StorageOf(request);
               // Replies to other requests, ordinary logins among them, stay as they are.
               if (!storage) return;
               MutateSharedRecord(storage->Description().packing, body, random);
               Tally(fmt::format("mutated records of {}", storage->Description().key));
             });
}

}  // namespace
}  // namespace stillpeak
