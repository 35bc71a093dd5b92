/*
 * Runs the program from the command line. main reads the options and turns an exception from Play
 * into a message and exit code 1. Play builds the platform, settings, app and window in that
 * order, as the later ones use the earlier. It then steps the window until the platform is
 * quitting, printing the collected faults after each step.
 */
#include <exception>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/app.hpp"
#include "app/version.hpp"
#include "desktop/window.hpp"

namespace stillpeak {
namespace {

desktop::PlatformOptions ChoosePlatform(const std::string& dataFolder) {
  desktop::PlatformOptions options{.dataFolder = dataFolder};
  if (IsEditorBuild()) options.kind = engine::PlatformKind::WindowsEditor;
  // A folder chosen by hand keeps everything, so that it can be moved or thrown away whole.
  if (dataFolder.empty()) {
    options.dataFolder = desktop::DefaultDataFolder();
    options.credentials = desktop::StoredValues::Place::Keyring;
  }
  return options;
}

void PrintFaults(engine::Runtime& runtime) {
  for (const std::string& fault : runtime.TakeFaults()) fmt::print(stderr, "stillpeak: {}\n", fault);
}

void Play(const std::string& dataFolder, const std::string& serverUrl) {
  desktop::SystemPlatform platform(ChoosePlatform(dataFolder));
  Settings settings = LoadGameSettings(platform.Disk().DataFolder());
  // Must happen before App is built, because App starts the built-in server when this field is
  // empty.
  if (!serverUrl.empty()) settings.serverUrl = serverUrl;
  App app(platform, std::move(settings), platform.Disk().DataFolder());
  // Declared after the app, so it is destroyed first, while the runtime and font it was given
  // still exist.
  desktop::Window window("静峰 Stillpeak", platform, app.Runtime(), app.Font());
  window.SetIcon("UI/AppIcon");
  while (!platform.IsQuitting()) {
    window.Step();
    PrintFaults(app.Runtime());
  }
  app.Close();
  PrintFaults(app.Runtime());
}

}  // namespace
}  // namespace stillpeak

int main(int argc, char** argv) {
  std::string dataFolder;
  std::string serverUrl;
  CLI::App arguments("Stillpeak (静峰), an idle cultivation game.", "stillpeak");
  arguments
      .add_option("--data-dir", dataFolder,
                  "Where the save and the settings are kept (default: the XDG data folder)")
      ->type_name("DIR");
  arguments.add_option("--server", serverUrl, "The account server to play on (default: the built-in one)")
      ->type_name("URL");
  arguments.set_version_flag("--version", stillpeak::Version());
  // This macro returns from main by itself on a bad argument, and also for --help and --version,
  // so the game does not start then.
  CLI11_PARSE(arguments, argc, argv);
  try {
    stillpeak::Play(dataFolder, serverUrl);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "stillpeak: {}\n", error.what());
    return 1;
  }
}
