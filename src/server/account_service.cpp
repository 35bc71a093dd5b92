/*
 * Answers the game's requests: Handle picks a handler by path and runs it under Guarded, which
 * turns an exception into a failure reply. Logins that need a password hash, and registrations,
 * continue on a hash thread, and a registration or update is answered once its write has ended. So
 * respond may run on another thread after the handler has returned. A successful login issues a
 * token bound to a name and area, and Update takes a save only with such a token.
 */
#include "server/account_service.hpp"

#include "core/text.hpp"
#include "protocol/account_rules.hpp"
#include "server/log.hpp"
#include "server/strict_json.hpp"

namespace stillpeak::server {
namespace {

// A token lasts 3600 seconds. Update issues no new one, so a game that runs longer must log in
// again to upload.
constexpr std::int64_t kTokenSeconds = 60 * 60;
constexpr std::int64_t kSupportPassSeconds = 2 * 60 * 60;
constexpr std::size_t kWaitingHashes = 512;
// Counted in bytes: a Chinese character usually takes three in UTF-8, so about 85 of them fit.
constexpr std::size_t kLongestMessage = 256;

// These go out with HTTP status 200, since the game shows nothing of any other reply.
constexpr Outcome kDone{kCodeOk, "成功"};
// LoginPlayer gives this for an unknown account and for a wrong password alike, so the reply does
// not say which it was.
constexpr Outcome kWrongCredentials{401, kWrongCredentialsMessage};
constexpr Outcome kNameTaken{409, kNameTakenMessage};
constexpr Outcome kReservedName{403, "该账号名不可用，请换一个"};
constexpr Outcome kNoSuchArea{400, "区服不存在"};
constexpr Outcome kStaleLogin{401, "登录已失效，请重试"};
constexpr Outcome kNotWritable{403, "该账号不允许上传"};
constexpr Outcome kSupportRefused{403, "客服登录被拒绝"};
constexpr Outcome kNoSuchRole{404, "角色不存在"};
constexpr Outcome kQueryFailed{500, kQueryFailedMessage};
constexpr Outcome kWriteFailed{500, "服务器无法保存数据，请稍后再试"};

Reply Malformed() {
  return Rejection(400, "the body is not the JSON record that this endpoint takes");
}

// The other fields keep their defaults, such as roleId 1 and time 1. The password stays empty, so
// no login reply carries a password or its hash.
PlayerData RecordOf(const AccountKey& key) {
  return {.account = key.name, .areaId = key.areaId};
}

// The first fault found is the one reported. An Outcome holds only a view of its message, so the
// fault's text must outlive this call.
std::optional<Outcome> RegistrationFault(const PlayerData& wanted) {
  if (const auto fault = CredentialsFault(wanted.account, wanted.password)) return Outcome{400, *fault};
  if (FindStorageAccount(wanted.account)) return kReservedName;
  if (!IsPlayerArea(wanted.areaId)) return kNoSuchArea;
  return std::nullopt;
}

}  // namespace

AccountService::AccountService(const std::filesystem::path& database, Settings settings, Clock clock,
                               unsigned hashThreads)
    : settings_(std::move(settings)),
      clock_(std::move(clock)),
      tokens_(kTokenSeconds),
      supportPasses_(kSupportPassSeconds),
      database_(database),
      hashers_({.threads = hashThreads, .waiting = kWaitingHashes, .batch = 1},
               [](std::vector<Job>& jobs) { jobs.front()(); }) {}

void AccountService::Handle(const Request& request, const Respond& respond) {
  struct Route {
    std::string_view name;
    std::string_view method;
    void (AccountService::*serve)(const Request&, const Respond&);
    ReplyForm form;
  };
  // The form must suit what the endpoint's caller reads. Time can use LoginRefusal because that
  // record has a code and a time too.
  static constexpr Route kRoutes[] = {
      {endpoint::kTime, "GET", &AccountService::Time, &AccountService::LoginRefusal},
      {endpoint::kLogin, "POST", &AccountService::Login, &AccountService::LoginRefusal},
      {endpoint::kUpdate, "POST", &AccountService::Update, &AccountService::CodeReply},
      {endpoint::kRegister, "POST", &AccountService::Register, &AccountService::CodeReply},
      {endpoint::kAdminLogin, "POST", &AccountService::AdminLogin, &AccountService::LoginRefusal},
  };
  for (const Route& route : kRoutes) {
    // The test for the slash comes first because substr(1) throws on an empty path. "/login"
    // matches "login", while "login" and "/login/" do not.
    if (!request.path.starts_with('/') || std::string_view(request.path).substr(1) != route.name) continue;
    if (request.method != route.method) return respond(Rejection(405, "wrong method for this endpoint"));
    return Guarded(route.form, respond, [&] { (this->*route.serve)(request, respond); });
  }
  respond(Rejection(404, "no such endpoint"));
}

void AccountService::Time(const Request&, const Respond& respond) {
  respond({.body = ToJson(GTime{.code = kCodeOk, .time = clock_()})});
}

void AccountService::Login(const Request& request, const Respond& respond) {
  const auto login = ReadStrictly<PlayerData>(request.body);
  if (!login) return respond(Malformed());
  // The name alone decides this, whatever the area. RegistrationFault reserves these names, so
  // Register adds no player that would be hidden here.
  if (const auto storage = FindStorageAccount(login->account))
    return respond(LoginToStorage(*storage, *login));
  LoginPlayer(*login, request.address, respond);
}

Reply AccountService::LoginToStorage(const StorageAccount& account, const PlayerData& login) {
  const AccountKey key = KeyOf(account);
  if (login.areaId != key.areaId || !MatchesSecret(login.password, account.Password(settings_))) {
    return LoginRefusal(kWrongCredentials);
  }
  return LoginReply(RecordOf(key),
                    database_.Read([&](AccountStore& store) { return storage_.Load(store, account); }));
}

// The checks run from cheap to costly, and only the last one needs a hash thread. Its job holds
// copies of the player, address, password and respond, because this call returns before the job
// runs.
void AccountService::LoginPlayer(const PlayerData& login, const std::string& address,
                                 const Respond& respond) {
  const auto player = FindPlayer({login.account, login.areaId});
  if (!player) return respond(LoginRefusal(kWrongCredentials));
  // An unknown or expired pass yields no area, which equals no number, so the login goes on to the
  // password checks.
  if (supportPasses_.AreaOf(login.password, login.account, clock_()) == login.areaId) {
    // Passing the stored address makes Admit see no change, so a support login does not replace
    // the player's own last address.
    return respond(Admit(*player, player->lastAddress));
  }
  // Registration applies the same rules, so such a password is refused without a hash. Stricter
  // rules in CredentialsFault would therefore also lock out existing players whose passwords break
  // them. A support pass is checked earlier and need not meet these rules.
  if (CredentialsFault(login.account, login.password)) return respond(LoginRefusal(kWrongCredentials));
  if (verified_.Knows(player->passwordHash, login.password)) return respond(Admit(*player, address));

  // A wrong password always pays for the hash, which keeps guessing slow.
  OnHashThread(&AccountService::LoginRefusal, respond,
               [this, player, address, respond, password = login.password] {
                 if (!VerifyPassword(player->passwordHash, password))
                   return respond(LoginRefusal(kWrongCredentials));
                 // Only a password that has just passed the check may be remembered, since Knows
                 // lets a login in without a hash.
                 verified_.Remember(player->passwordHash, password);
                 respond(Admit(*player, address));
               });
}

Reply AccountService::Admit(const PlayerAccount& player, const std::string& address) {
  if (player.refused) return {};  // the game takes the empty reply for a refusal
  // The reply does not wait for this write, and a failure to store the address does not fail the
  // login. The reply's last_ip is the address from before: if A is stored and the player comes
  // from B, the game gets A and the next login gets B.
  if (address != player.lastAddress) {
    database_.Write([key = player.key, address](AccountStore& store) { store.SetLastAddress(key, address); },
                    [](bool) {});
  }
  PlayerData stored = RecordOf(player.key);
  stored.roleId = player.roleId;
  stored.time = player.registeredAt;
  stored.message = player.message;
  stored.last_ip = player.lastAddress;
  // An account made by EnsureAccount has no save until its first upload, so it gets empty fields.
  auto save = database_.Read([&](AccountStore& store) { return store.LoadSave(player.key); });
  return LoginReply(std::move(stored), std::move(save).value_or(PGSave()));
}

void AccountService::Register(const Request& request, const Respond& respond) {
  const auto wanted = ReadStrictly<PlayerData>(request.body);
  if (!wanted || wanted->message.size() > kLongestMessage) return respond(Malformed());
  if (const auto fault = RegistrationFault(*wanted)) return respond(CodeReply(*fault));
  // This early look only spares a hash for a name already taken. The insert in AddPlayer decides.
  if (FindPlayer({wanted->account, wanted->areaId})) return respond(CodeReply(kNameTaken));

  OnHashThread(
      &AccountService::CodeReply, respond, [this, wanted = *wanted, address = request.address, respond] {
        // roleId is left out because the database assigns it.
        const PlayerAccount player{.key = {wanted.account, wanted.areaId},
                                   .passwordHash = HashPassword(wanted.password),
                                   .registeredAt = clock_(),
                                   .message = wanted.message,
                                   .lastAddress = address};
        // Lets the player's first login find the password under the same hash and skip the hash
        // thread.
        verified_.Remember(player.passwordHash, wanted.password);
        // These fill the first four fields of PGSave in their declared order. The rest stay empty,
        // including the upload mark.
        AddPlayer(player, {wanted.playerData1, wanted.playerData2, wanted.playerData3, wanted.notice},
                  respond);
      });
}

void AccountService::AddPlayer(PlayerAccount player, PGSave save, const Respond& respond) {
  // Someone else may have taken the name while the password was being hashed.
  const auto added = std::make_shared<bool>(false);
  // The first function runs inside the transaction and the second after it has ended, so they
  // share the result through `added`.
  database_.Write(
      [added, player = std::move(player), save = std::move(save)](AccountStore& store) {
        *added = store.AddPlayer(player);
        // StoreSave overwrites, so without this test a registration for a taken name would replace
        // the other player's save.
        if (*added) store.StoreSave(player.key, save);
      },
      [this, added, respond](bool durable) {
        // This must be tested first: `added` can be true although the batch was rolled back
        // afterwards.
        if (!durable) return respond(CodeReply(kWriteFailed));
        respond(CodeReply(*added ? kDone : kNameTaken));
      });
}

void AccountService::Update(const Request& request, const Respond& respond) {
  const auto update = ReadStrictly<UpRole>(request.body);
  // The save is JSON text inside a JSON string, so it is parsed in a second step.
  auto save = update ? ReadStrictly<PGSave>(update->update) : std::nullopt;
  if (!save) return respond(Malformed());
  // The request names no area; the token supplies it, and must have been issued for this same
  // account name.
  const auto areaId = tokens_.AreaOf(update->token, update->account, clock_());
  if (!areaId) return respond(CodeReply(kStaleLogin));
  const AccountKey key{update->account, *areaId};
  // Asked at each update, since a player may have been refused after the token was issued.
  if (!MayUpdate(key)) return respond(CodeReply(kNotWritable));

  database_.Write([key, save = std::move(*save)](AccountStore& store) { store.StoreSave(key, save); },
                  [this, respond](bool durable) { respond(CodeReply(durable ? kDone : kWriteFailed)); });
}

bool AccountService::MayUpdate(const AccountKey& key) {
  if (const auto storage = FindStorageAccount(key.name)) return storage->Description().clientsMayWrite;
  const auto player = FindPlayer(key);
  return player && !player->refused;
}

void AccountService::AdminLogin(const Request& request, const Respond& respond) {
  const auto asked = ReadStrictly<DataDelete>(request.body);
  if (!asked) return respond(Malformed());
  // The secret is checked before the role is looked up, so a caller without it cannot learn which
  // role ids exist.
  if (!MatchesSecret(asked->secret, settings_.supportSecret)) return respond(LoginRefusal(kSupportRefused));
  // Text that is no number becomes 0. Assigned ids start at 10001, so that ends as kNoSuchRole.
  const int roleId = ParseInt(asked->roleId).value_or(0);
  const auto player = database_.Read([&](AccountStore& store) { return store.FindRole(roleId); });
  if (!player) return respond(LoginRefusal(kNoSuchRole));

  // The token is empty, so this reply permits no upload. Support first logs in with the pass,
  // through LoginPlayer.
  PGLogin reply{kDone.code, RecordOf(player->key), std::string(kDone.message), "", clock_()};
  reply.roleInfo.roleId = player->roleId;
  reply.roleInfo.password = supportPasses_.Issue(player->key, reply.time);
  respond({.body = ToJson(reply)});
}

std::optional<PlayerAccount> AccountService::FindPlayer(const AccountKey& key) {
  return database_.Read([&](AccountStore& store) { return store.FindPlayer(key); });
}

// Each request gets one reply, so a step must respond as its last act: an exception after that
// would send a second one.
void AccountService::Guarded(ReplyForm form, const Respond& respond, const Job& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log(std::string("a request failed: ") + error.what());
    respond((this->*form)(kQueryFailed));
  }
}

void AccountService::OnHashThread(ReplyForm form, const Respond& respond, Job step) {
  // The job needs a Guarded of its own, because an exception on the hash thread cannot reach the
  // one in Handle. If the queue refuses the job, the reply goes out from the calling thread.
  if (!hashers_.Push([this, form, respond, step = std::move(step)] { Guarded(form, respond, step); })) {
    respond(Rejection(503, "too many logins are waiting"));
  }
}

// Of the save, version, reCloud, reward and readNum are not sent back.
Reply AccountService::LoginReply(PlayerData stored, PGSave save) const {
  stored.playerData1 = std::move(save.playerData1);
  stored.playerData2 = std::move(save.playerData2);
  stored.playerData3 = std::move(save.playerData3);
  stored.nick_name = std::move(save.nick_name);
  stored.notice = std::move(save.notice);
  const std::int64_t now = clock_();
  // Issued before `stored` is moved into the reply, which would leave its account name
  // unspecified.
  std::string token = tokens_.Issue({stored.account, stored.areaId}, now);
  return {.body = ToJson(
              PGData{kDone.code, std::move(stored), std::string(kDone.message), std::move(token), now})};
}

Reply AccountService::LoginRefusal(const Outcome& outcome) const {
  return {.body = ToJson(PGData{outcome.code, {}, std::string(outcome.message), "", clock_()})};
}

// PCode carries its code as text, so 200 goes out as "200", which is kCodeDone.
Reply AccountService::CodeReply(const Outcome& outcome) const {
  return {.body = ToJson(PCode{std::to_string(outcome.code), std::string(outcome.message), clock_()})};
}

}  // namespace stillpeak::server
