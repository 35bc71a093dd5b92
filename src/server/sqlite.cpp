/*
 * Wraps SQLite so that its failures become DatabaseError and its handles are released by their
 * owners. A Connection prepares each SQL text once and keeps it; a Statement borrows it, binds
 * values from left to right, steps through the rows, and rewinds it for the next use. Two
 * Statements of the same text on one Connection would share that state, so they must not overlap.
 */
#include "server/sqlite.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

namespace stillpeak::server {
namespace {

// How long to wait for another process, such as an operator's command, to finish writing.
constexpr int kBusyMilliseconds = 5000;

[[noreturn]] void Fail(sqlite3* handle) {
  throw DatabaseError(fmt::format("{}: {}", sqlite3_db_filename(handle, "main"), sqlite3_errmsg(handle)));
}

}  // namespace

// The connection is opened outside the try block, so a file that cannot be opened throws instead
// of getting a verdict.
bool IsDamaged(const std::filesystem::path& file) {
  Connection connection(file);
  try {
    Statement verdict = connection.Query("PRAGMA integrity_check(1)");
    return verdict.Step() && verdict.Text(0) != "ok";
  } catch (const DatabaseError&) {
    const int cause = sqlite3_errcode(connection.handle_.get());
    // Other errors, such as a busy database, say nothing about damage and give false.
    return cause == SQLITE_CORRUPT || cause == SQLITE_NOTADB;
  }
}

void Statement::Reset::operator()(sqlite3_stmt* statement) const {
  // A reset keeps the bound values, so they are cleared separately.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

void Statement::Check(int result) const {
  if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
    Fail(sqlite3_db_handle(prepared_.get()));
  }
}

void Statement::Bind(std::int64_t value) {
  // SQLite numbers parameters from 1, so the counter is raised before use.
  Check(sqlite3_bind_int64(prepared_.get(), ++bound_, value));
}

void Statement::Bind(std::string_view value) {
  const char* text = value.empty() ? "" : value.data();  // a null pointer would bind NULL
  // SQLITE_STATIC makes no copy: the caller's text must stay alive and unchanged while the
  // statement uses it.
  Check(sqlite3_bind_text64(prepared_.get(), ++bound_, text, value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

bool Statement::Step() {
  const int result = sqlite3_step(prepared_.get());
  Check(result);
  return result == SQLITE_ROW;
}

std::int64_t Statement::Integer(int column) const {
  return sqlite3_column_int64(prepared_.get(), column);
}

std::string Statement::Text(int column) const {
  const auto* text = static_cast<const char*>(sqlite3_column_blob(prepared_.get(), column));
  // The byte count is asked for after the pointer, and keeps zero bytes inside the value. NULL and
  // an empty value both give an empty string.
  return text ? std::string(text, sqlite3_column_bytes(prepared_.get(), column)) : std::string();
}

void Connection::Release::operator()(sqlite3* handle) const {
  // Unlike sqlite3_close, this puts off the closing until the last statement is finalized, so the
  // order of release does not matter.
  sqlite3_close_v2(handle);
}

void Connection::Release::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

Connection::Connection(const std::filesystem::path& file) {
  // An absolute path is never taken for ":memory:" or a "file:" address.
  const std::filesystem::path path = std::filesystem::absolute(file);
  sqlite3* handle = nullptr;
  const int result =
      sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Taken over before the result is tested, because a failed open usually leaves a handle that
  // must be closed too.
  handle_.reset(handle);
  if (result != SQLITE_OK) throw DatabaseError(fmt::format("{}: {}", path.string(), sqlite3_errstr(result)));
  // SQLite may open a write-protected file for reading only and still report success.
  if (sqlite3_db_readonly(handle, "main")) throw DatabaseError(path.string() + ": the database is read-only");
  sqlite3_busy_timeout(handle, kBusyMilliseconds);
}

void Connection::RunScript(const char* sql) {
  if (sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(handle_.get());
}

int Connection::ChangedRows() const {
  return sqlite3_changes(handle_.get());
}

bool Connection::InTransaction() const {
  // Autocommit is off between BEGIN and the end of the transaction.
  return !sqlite3_get_autocommit(handle_.get());
}

Statement Connection::Prepare(const char* sql) {
  // Adds an empty entry for a new text. If preparing fails, the entry stays empty and the next
  // call tries again.
  auto& prepared = prepared_[sql];
  if (!prepared) {
    sqlite3_stmt* fresh = nullptr;
    if (sqlite3_prepare_v3(handle_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &fresh, nullptr) != SQLITE_OK) {
      Fail(handle_.get());
    }
    prepared.reset(fresh);
  }
  return Statement(prepared.get());
}

}  // namespace stillpeak::server
