/*
 * Keeps players, their saves and generated settings in one SQLite file. The constructor readies
 * the connection, creates the tables if asked to, and refuses a file with another schema version.
 * Each write commits by itself unless it runs inside Transaction, which groups several into one
 * commit. Rows are read by column position, so the queries, the table layout and the structs must
 * keep the same order.
 */
#include "server/account_store.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace stillpeak::server {
namespace {

// Must equal the user_version that kSchema sets, or the constructor would reject the tables it has
// just created.
constexpr std::int64_t kSchemaVersion = 1;

// Role ids start well above 1 and 2, which blank records and event entries carry.
constexpr const char* kSchema = R"(
  CREATE TABLE players (
    role_id       INTEGER PRIMARY KEY AUTOINCREMENT,
    name          TEXT NOT NULL,
    area_id       INTEGER NOT NULL,
    password_hash TEXT NOT NULL,
    registered_at INTEGER NOT NULL,
    message       TEXT NOT NULL,
    last_address  TEXT NOT NULL,
    refused       INTEGER NOT NULL DEFAULT 0,
    UNIQUE (name, area_id));
  INSERT INTO sqlite_sequence VALUES ('players', 10000);

  CREATE TABLE saves (
    name TEXT NOT NULL, area_id INTEGER NOT NULL,
    notice TEXT, nick_name TEXT, version TEXT, reCloud TEXT, reward TEXT, readNum TEXT,
    playerData1 TEXT, playerData2 TEXT, playerData3 TEXT,
    PRIMARY KEY (name, area_id));

  CREATE TABLE generated_settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);

  PRAGMA user_version = 1;
)";

// A new database is readable by its owner alone; SQLite gives its side files the same mode.
const std::filesystem::path& Prepared(const std::filesystem::path& file, AccountStore::Open mode) {
  if (mode == AccountStore::Open::OrCreate) {
    // O_EXCL makes this fail on an existing file, which is then left as it is. SQLite takes the
    // empty new file for a new database.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) ::close(descriptor);
  }
  return file;
}

// The positions follow the column order of the players table, since both callers select *. A
// column inserted in the middle would shift them.
std::optional<PlayerAccount> ReadPlayer(Statement row) {
  if (!row.Step()) return std::nullopt;
  return PlayerAccount{.key = {row.Text(1), static_cast<int>(row.Integer(2))},
                       .roleId = static_cast<int>(row.Integer(0)),
                       .passwordHash = row.Text(3),
                       .registeredAt = row.Integer(4),
                       .message = row.Text(5),
                       .lastAddress = row.Text(6),
                       .refused = row.Integer(7) != 0};
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file, Open mode) : connection_(Prepared(file, mode)) {
  // In WAL mode only FULL syncs at every commit. Overwritten saves need no wiping.
  connection_.RunScript("PRAGMA synchronous = FULL; PRAGMA secure_delete = OFF");
  if (mode == Open::OrCreate) {
    // At every start, since a database restored from a snapshot is no longer in WAL mode.
    connection_.RunScript("PRAGMA journal_mode = WAL");
    // A file without a schema reports version 0.
    if (SchemaVersion() == 0) CreateTables();
  }
  // Checked in both modes: a file of version 2 is refused, and so is one of version 0 opened as
  // Existing.
  if (SchemaVersion() != kSchemaVersion) {
    throw DatabaseError(file.string() + ": not a database of this version of the server");
  }
}

std::int64_t AccountStore::SchemaVersion() {
  Statement row = connection_.Query("PRAGMA user_version");
  row.Step();
  return row.Integer(0);
}

void AccountStore::CreateTables() {
  // The version was first read without a lock. Here it is read again under the write lock, and the
  // tables and their version number are committed together, so no other connection sees one
  // without the other.
  Transaction([this] {
    // Another process may have come first.
    if (SchemaVersion() == 0) connection_.RunScript(kSchema);
  });
}

void AccountStore::Transaction(const std::function<void()>& changes) {
  // IMMEDIATE takes the write lock at once, so changes that read before they write cannot fail
  // later when they come to need it. SQLite does not nest BEGIN, so `changes` must not call
  // Transaction.
  connection_.Run("BEGIN IMMEDIATE");
  try {
    changes();
    connection_.Run("COMMIT");
  } catch (...) {
    // SQLite ends the transaction itself after some errors, such as a full disk. A ROLLBACK would
    // then fail and hide the first error.
    if (connection_.InTransaction()) connection_.Run("ROLLBACK");
    throw;
  }
}

std::optional<PlayerAccount> AccountStore::FindPlayer(const AccountKey& key) {
  return ReadPlayer(
      connection_.Query("SELECT * FROM players WHERE name = ? AND area_id = ?", key.name, key.areaId));
}

std::optional<PlayerAccount> AccountStore::FindRole(int roleId) {
  return ReadPlayer(connection_.Query("SELECT * FROM players WHERE role_id = ?", roleId));
}

// The player's roleId and refused are not stored: the table assigns the id and starts refused at
// 0.
bool AccountStore::AddPlayer(const PlayerAccount& player) {
  connection_.Run(
      "INSERT INTO players (name, area_id, password_hash, registered_at, message, last_address)"
      " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
      player.key.name, player.key.areaId, player.passwordHash, player.registeredAt, player.message,
      player.lastAddress);
  // A name taken in its area leaves 0 changed rows. The count belongs to the latest write, so
  // nothing may be written in between.
  return connection_.ChangedRows() == 1;
}

void AccountStore::SetLastAddress(const AccountKey& key, const std::string& address) {
  connection_.Run("UPDATE players SET last_address = ? WHERE name = ? AND area_id = ?", address, key.name,
                  key.areaId);
}

bool AccountStore::SetRefused(const AccountKey& key, bool refused) {
  connection_.Run("UPDATE players SET refused = ? WHERE name = ? AND area_id = ?", refused, key.name,
                  key.areaId);
  // SQLite counts matched rows even if the value stays the same, so refusing a refused player
  // again still gives true.
  return connection_.ChangedRows() == 1;
}

std::optional<PGSave> AccountStore::LoadSave(const AccountKey& key) {
  Statement row = connection_.Query(
      "SELECT playerData1, playerData2, playerData3, notice, nick_name, version, reCloud, reward, readNum"
      " FROM saves WHERE name = ? AND area_id = ?",
      key.name, key.areaId);
  if (!row.Step()) return std::nullopt;
  // Filled by position: the SELECT names the columns in the order of PGSave's fields.
  return PGSave{row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4),
                row.Text(5), row.Text(6), row.Text(7), row.Text(8)};
}

// The numbered parameters let the insert and the update share one set of values: playerData1 is ?3
// in both. The arguments must stay in that order. No player row is required, so storage accounts
// can have saves too.
void AccountStore::StoreSave(const AccountKey& key, const PGSave& save) {
  connection_.Run(
      "INSERT INTO saves (name, area_id, playerData1, playerData2, playerData3, notice, nick_name, version,"
      " reCloud, reward, readNum) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"
      " ON CONFLICT DO UPDATE SET playerData1 = ?3, playerData2 = ?4, playerData3 = ?5, notice = ?6,"
      " nick_name = ?7, version = ?8, reCloud = ?9, reward = ?10, readNum = ?11",
      key.name, key.areaId, save.playerData1, save.playerData2, save.playerData3, save.notice, save.nick_name,
      save.version, save.reCloud, save.reward, save.readNum);
}

std::string AccountStore::KeepGenerated(const std::string& name, const std::string& fresh) {
  // An existing value wins. If "a" was kept first, a later call with "b" changes nothing and the
  // query below returns "a".
  connection_.Run("INSERT INTO generated_settings VALUES (?, ?) ON CONFLICT DO NOTHING", name, fresh);
  Statement row = connection_.Query("SELECT value FROM generated_settings WHERE name = ?", name);
  row.Step();
  return row.Text(0);
}

}  // namespace stillpeak::server
