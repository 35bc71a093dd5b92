// stillpeak-server: the account server for many players, and its operator's commands (docs/server.md).

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include "core/text.hpp"
#include "protocol/account_rules.hpp"
#include "server/log.hpp"
#include "server/operator.hpp"
#include "server/server.hpp"
#include "server/strict_json.hpp"

namespace stillpeak::server {
namespace {

// One instance is filled by whichever subcommand runs. The options are bound to its fields by
// reference, so it has to live until parsing and the command are over.
struct Arguments {
  std::string database;
  std::string listen = "127.0.0.1:8080";
  std::string settings;
  std::string account;
  std::string file;
  // As the operator types it, 1 to kLastArea. SetRefused turns it into an area id.
  int area = 0;
};

// Splits at the last colon, so an IPv6 host keeps its own: "[::1]:8080" gives host "::1" and port
// 8080.
HttpOptions ParseListen(std::string_view address) {
  const std::size_t colon = address.rfind(':');
  // A missing colon and an unreadable port both become -1, which the range check below refuses.
  // Without a colon the whole text would otherwise pass as the host.
  const int port = colon == std::string_view::npos ? -1 : ParseInt(address.substr(colon + 1)).value_or(-1);
  std::string_view host = address.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  if (host.empty() || port < 0 || port > UINT16_MAX) throw std::runtime_error("--listen takes HOST:PORT");
  return {.host = std::string(host), .port = static_cast<std::uint16_t>(port)};
}

// Each description points to the Settings member that holds its password, so one loop covers all
// the storages.
void WarnOfUnsetPasswords(const Settings& settings) {
  for (const StorageDescription& storage : StorageDescriptions()) {
    if (!(settings.*storage.password).empty()) continue;
    Log(SettingKey(storage.password) + " is not set, so logins to " + std::string(storage.key) +
        " are refused");
  }
}

// Each connection takes a descriptor, and the usual soft limit is 1,024.
void AllowAllDescriptors() {
  // Any failure is ignored: the server then runs with the limit it already has.
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

// The calling thread does the setup and then only waits for a signal. Leaving the function
// destroys the server, which stops the HTTP threads.
void Serve(const Arguments& arguments) {
  ServerOptions options{.database = arguments.database,
                        .settings = LoadSettings(arguments.settings),
                        .http = ParseListen(arguments.listen)};
  // This may be 0 when the count is unknown, hence the lower bounds: 0 cores give 2 HTTP and 1
  // hash thread, 6 give 6 and 3, 16 give 8 and 4.
  const unsigned cores = std::thread::hardware_concurrency();
  options.http.threads = std::clamp(cores, 2u, 8u);
  options.hashThreads = std::clamp(cores / 2, 1u, 4u);
  AllowAllDescriptors();

  // Blocked before any thread starts, so that only sigwait below takes them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // A log that nobody reads any more, or a file-size limit, fails one write instead of ending the server.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);

  // The threads started in here inherit the signal mask, so this has to come after the blocking
  // above.
  const Server server(options);
  WarnOfUnsetPasswords(options.settings);
  // BaseUrl has the port really bound, which matters when port 0 was asked for. The flush lets a
  // program that reads a pipe see it at once.
  std::cout << "listening on " << server.BaseUrl() << std::endl;
  int received = 0;
  sigwait(&stopSignals, &received);
}

// An unknown key throws a message that lists the known ones, with "<n>" after those that take an
// index.
StorageAccount StorageNamed(const std::string& key) {
  if (const auto account = FindStorageAccount(key)) return *account;
  std::string known;
  for (const StorageDescription& storage : StorageDescriptions()) {
    known += " " + std::string(storage.key) + (storage.index == StorageIndex::None ? "" : "<n>");
  }
  throw std::runtime_error(key + " is not a storage account; they are" + known);
}

void Print(const Arguments& arguments) {
  const std::string record = Operator(arguments.database).ReadRecord(StorageNamed(arguments.account));
  // The flush comes before the test, so output that cannot be written, as on a full disk, is
  // reported as an error.
  if (!(std::cout << Indented(record) << std::endl)) throw std::runtime_error("cannot write the record out");
}

void Replace(const Arguments& arguments) {
  std::ostringstream text;
  // Inserting a buffer that yields no characters sets the stream's fail bit, so a file that did
  // not open and an empty one both end up here.
  if (!(text << std::ifstream(arguments.file == "-" ? "/dev/stdin" : arguments.file).rdbuf())) {
    throw std::runtime_error(arguments.file + ": empty or unreadable");
  }
  Operator(arguments.database).ReplaceRecord(StorageNamed(arguments.account), text.view());
}

// The id is the base plus the typed number: area 3 becomes kAreaIdBase + 3.
void SetRefused(const Arguments& arguments, bool refused) {
  Operator(arguments.database).SetRefused(arguments.account, kAreaIdBase + arguments.area, refused);
}

// The callbacks run inside app.parse, once the chosen subcommand's options have been stored in
// `arguments`.
void AddCommands(CLI::App& app, Arguments& arguments) {
  const auto add = [&](const char* name, const char* purpose, std::function<void(const Arguments&)> run) {
    // `run` is captured by value because the callback outlives this call; `arguments` belongs to
    // main and can be a reference.
    CLI::App* command = app.add_subcommand(name, purpose)->callback([run, &arguments] { run(arguments); });
    command->add_option("--db", arguments.database, "The database file")->required();
    return command;
  };

  CLI::App* serve = add("serve", "Serve until SIGINT or SIGTERM", Serve);
  serve->add_option("--listen", arguments.listen, "HOST:PORT; port 0 takes a free one")
      ->capture_default_str();
  serve->add_option("--settings", arguments.settings, "A TOML file that overrides the default settings");

  CLI::App* print = add("print", "Print a storage account's record as JSON", Print);
  CLI::App* replace = add("replace", "Replace a storage account's record", Replace);
  for (CLI::App* command : {print, replace}) {
    command->add_option("key", arguments.account, "Such as NoticeGUard or LMRANK1")->required();
  }
  replace->add_option("file", arguments.file, "The new record as JSON; - for standard input")->required();

  CLI::App* refuse =
      add("refuse", "Refuse a player's account", [](const auto& given) { SetRefused(given, true); });
  CLI::App* readmit =
      add("readmit", "Readmit a refused account", [](const auto& given) { SetRefused(given, false); });
  for (CLI::App* command : {refuse, readmit}) {
    command->add_option("account", arguments.account, "The account's name")->required();
    // Checked during parsing, so a number out of range never reaches SetRefused.
    command->add_option("--area", arguments.area, "The area's number")
        ->required()
        ->check(CLI::Range(1, kLastArea));
  }
}

}  // namespace
}  // namespace stillpeak::server

int main(int argc, char** argv) {
  // Declared before the app, whose options and callbacks refer to it.
  stillpeak::server::Arguments arguments;
  CLI::App app("Stillpeak's account server", "stillpeak-server");
  try {
    stillpeak::server::AddCommands(app, arguments);
    app.require_subcommand(1);
    // Runs the chosen command too, so "serve" stays in this call until a signal comes, and what a
    // command throws arrives at the handlers below.
    app.parse(argc, argv);
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    // Also reached for --help, which CLI11 throws as a ParseError with exit code 0. This handler
    // must stay ahead of the general one, which would catch it as well.
    return app.exit(error);
  } catch (const std::exception& error) {
    stillpeak::server::Log(error.what());
    return EXIT_FAILURE;
  }
}
