/*
 * Runs the game in virtual time. Settle does all that is due at the present moment, and Wait moves
 * the clock from one due moment to the next, settling at each. Press and Send pass input on and
 * then settle. Attempt puts these around a piece of work and gathers its failure and the game's
 * own faults into one DriverError.
 */
#include "drive/session.hpp"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "desktop/painter.hpp"
#include "engine/inspection.hpp"

namespace stillpeak {
namespace {

constexpr int kMostTurnsInOneMoment = 100'000;
// The game's waits are single precision: 0.2f is a little more than the 0.2 that a caller waits.
constexpr double kClockSlack = 1e-4;

desktop::PlatformOptions PlatformFor(const DriverOptions& options) {
  desktop::PlatformOptions platform{.dataFolder = options.dataFolder, .kind = options.platform};
  if (options.fileCalls) platform.fileCalls = options.fileCalls;
  return platform;
}

Settings SettingsFor(const DriverOptions& options, const std::string& dataFolder) {
  Settings settings = LoadGameSettings(dataFolder);
  if (!options.serverUrl.empty()) settings.serverUrl = options.serverUrl;
  // Comes last, so the caller's changes win over both the loaded settings and the server address.
  if (options.configure) options.configure(settings);
  return settings;
}

}  // namespace

Driver::Session::Session(const DriverOptions& options)
    : platform(PlatformFor(options), options.time, options.seed),
      app(platform, SettingsFor(options, platform.Disk().DataFolder()),
          options.serverFolder.empty() ? options.dataFolder : options.serverFolder,
          [this] { return platform.UnixTime(); }) {
  // These hooks must be in place before Settle, which delivers the replies to the game's first
  // requests.
  platform.systemProperties = options.systemProperties;
  platform.intercept = options.intercept;
  platform.meddle = options.meddle;
  platform.SetScreen([this] { return desktop::Snapshot(app.Runtime(), app.Font()); });
  Settle();
}

engine::Node Driver::Session::Find(const std::string& path) {
  const engine::Node node = app.Runtime().Root().TryFind(path);
  if (!node) throw DriverError(fmt::format("there is no node \"{}\"", path));
  return node;
}

engine::Vec2 Driver::Session::Reach(engine::Node control) {
  const engine::Aim aim = engine::AimAt(app.Runtime(), control);
  if (!aim.obstacle.empty())
    throw DriverError(fmt::format("cannot press \"{}\": {}", control.Path(), aim.obstacle));
  return aim.point;
}

void Driver::Session::Press(engine::Node control) {
  const engine::Vec2 point = Reach(control);
  // Both events use the one point found beforehand, and the game is not updated between them.
  app.Runtime().Handle(engine::PointerDown{point});
  Send(engine::PointerUp{point});
}

void Driver::Session::Send(const engine::InputEvent& event) {
  app.Runtime().Handle(event);
  Settle();
}

void Driver::Session::Wait(double seconds) {
  const double end = platform.RunTime() + seconds;
  while (!platform.IsQuitting()) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    // The next moment is the earlier of a task's wake and a reply's arrival. With neither, it is
    // infinity and the loop ends.
    const double wake =
        std::min(app.Runtime().NextWake().value_or(kNever), platform.NextReplyTime().value_or(kNever));
    // With the slack, a task due at 0.200000003 still runs within a wait of 0.2.
    if (wake > end + kClockSlack) break;
    platform.AdvanceTo(wake);
    Settle();
  }
  if (!platform.IsQuitting()) platform.AdvanceTo(end);
}

void Driver::Session::Close() {
  app.Close();
  // Comes after closing, so that faults raised on the way out are reported as well.
  FailOnFaults();
}

void Driver::Session::RequireRunning() const {
  if (platform.IsQuitting()) throw DriverError("the game has quit");
}

void Driver::Session::Attempt(const std::function<void()>& work) {
  std::string failure;
  try {
    work();
    Settle();
  } catch (const DriverError& error) {
    // Kept and not thrown at once, so that the faults of this work are collected with it and do
    // not turn up in the next command.
    failure = error.what();
  }
  if (platform.IsQuitting()) app.Close();
  FailOnFaults(std::move(failure));
}

// Runs all that is due at this moment; replies take no time unless a meddler delays them.
void Driver::Session::Settle() {
  for (int turn = 0; turn < kMostTurnsInOneMoment; ++turn) {
    if (platform.IsQuitting()) return;
    app.Runtime().Update();
    // One reply is delivered at a time, and the game is updated before the next.
    if (platform.DeliverNextReply()) continue;
    const std::optional<double> wake = app.Runtime().NextWake();
    // At rest once no task is due by now. One that is due at this very moment gets another turn,
    // and the limit on turns stops a task that forever renews itself.
    if (!wake || *wake > platform.RunTime()) return;
  }
  throw DriverError("the game never comes to rest: a task or a request repeats without letting time pass");
}

void Driver::Session::FailOnFaults(std::string failure) {
  // Faults are joined to the failure by line breaks, and an empty result means success.
  for (const std::string& fault : app.Runtime().TakeFaults())
    failure += (failure.empty() ? "" : "\n") + fault;
  if (!failure.empty()) throw DriverError(failure);
}

}  // namespace stillpeak
