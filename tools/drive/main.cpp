/*
 * Runs one game from the command line: it reads the options, then answers each command on standard
 * input with a line on standard output until the input ends. A command that fails is answered like
 * the others and the loop goes on; an exception from starting or closing the game ends the program
 * with status 1.
 */
#include <exception>
#include <iostream>
#include <map>
#include <string>

#include <CLI/CLI.hpp>

#include "drive/commands.hpp"

int main(int argc, char** argv) {
  using stillpeak::engine::PlatformKind;
  const std::map<std::string, PlatformKind> kinds{
      {"Linux", PlatformKind::Linux},
      {"Windows", PlatformKind::Windows},
      {"Android", PlatformKind::Android},
      {"IPhone", PlatformKind::IPhone},
      {"WindowsEditor", PlatformKind::WindowsEditor},
      {"MacEditor", PlatformKind::MacEditor},
  };
  stillpeak::DriverOptions options;
  std::string kind = "Linux";

  CLI::App arguments("Plays Stillpeak without a window, in virtual time.", "stillpeak-drive");
  arguments.add_option("--data-dir", options.dataFolder, "Where the save and the settings are kept")
      ->type_name("DIR")
      ->required();
  arguments.add_option("--time", options.time, "The Unix time at the start")
      ->check(CLI::Range(std::int64_t{0}, std::int64_t{100'000'000'000}).description(""))
      ->capture_default_str();
  arguments.add_option("--seed", options.seed, "The seed of all luck")->capture_default_str();
  arguments.add_option("--server", options.serverUrl, "The account server (default: the built-in one)")
      ->type_name("URL");
  arguments.add_option("--platform", kind, "The kind of device")
      ->transform(CLI::IsMember(kinds, CLI::ignore_case));
  arguments.footer(stillpeak::CommandHelp());
  CLI11_PARSE(arguments, argc, argv);
  // The transform above has replaced the word by the key it matched, so "linux" arrives here as
  // "Linux" and the lookup succeeds.
  options.platform = kinds.at(kind);

  try {
    stillpeak::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
      if (line.find_first_not_of(" \t\r") == line.npos) continue;
      // endl flushes, so a program at the other end of a pipe gets each answer before it sends the
      // next command.
      std::cout << stillpeak::AnswerCommand(driver, line) << std::endl;
    }
    // Closed by hand because the destructor would only print a fault, and the exit status would
    // still be 0.
    driver.Close();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "stillpeak-drive: " << error.what() << '\n';
    return 1;
  }
}
