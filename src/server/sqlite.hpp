#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace stillpeak::server {

struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the whole file. False also when it cannot tell, such as on a full disk.
bool IsDamaged(const std::filesystem::path& file);

// One run of a prepared statement. Bound texts are not copied: they must outlive it.
class Statement {
 public:
  void Bind(std::int64_t value);
  void Bind(std::string_view value);

  // Moves to the next row; false when there is none.
  bool Step();
  std::int64_t Integer(int column) const;
  std::string Text(int column) const;

 private:
  friend class Connection;
  struct Reset {
    void operator()(sqlite3_stmt* statement) const;
  };

  explicit Statement(sqlite3_stmt* prepared) : prepared_(prepared) {}
  void Check(int result) const;

  std::unique_ptr<sqlite3_stmt, Reset> prepared_;
  int bound_ = 0;
};

// A connection to an existing SQLite file, for one thread at a time. Every failure throws DatabaseError.
class Connection {
 public:
  explicit Connection(const std::filesystem::path& file);

  // `sql` is a literal, prepared on first use; `values` fill its "?" marks.
  template <class... Values>
  Statement Query(const char* sql, const Values&... values) {
    Statement statement = Prepare(sql);
    (statement.Bind(values), ...);
    return statement;
  }

  template <class... Values>
  void Run(const char* sql, const Values&... values) {
    Query(sql, values...).Step();
  }

  void RunScript(const char* sql);
  int ChangedRows() const;
  bool InTransaction() const;

 private:
  struct Release {
    void operator()(sqlite3* handle) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  friend bool IsDamaged(const std::filesystem::path& file);

  Statement Prepare(const char* sql);

  std::unique_ptr<sqlite3, Release> handle_;
  std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Release>> prepared_;
};

}  // namespace stillpeak::server
