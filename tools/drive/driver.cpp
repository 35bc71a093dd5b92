/*
 * Carries out the driver's public calls on a session that holds the running game. Open refuses a
 * closed game; actions and questions about the game then go through the session's Command, while
 * those about the device go straight to its platform. Close gives the session up for good, after
 * which only UnixTime and HasQuit still answer and the other calls throw.
 */
#include "drive/driver.hpp"

#include <fstream>

#include <fmt/core.h>

#include "desktop/painter.hpp"
#include "drive/game_state.hpp"
#include "drive/session.hpp"
#include "engine/inspection.hpp"

namespace stillpeak {
namespace {

using engine::EditKey;
using engine::EditKeyDown;
using engine::Node;

constexpr double kLongestWait = 100 * 366 * 86400.0;
// Bounds Dismiss, which would otherwise go on forever with a dialog that keeps coming back.
constexpr int kMostDialogs = 200;

}  // namespace

Driver::Driver(const DriverOptions& options) : session_(std::make_unique<Session>(options)) {}

Driver::~Driver() {
  // An exception that leaves a destructor ends the program, so a fault found while closing is only
  // printed. Callers who need to know of it call Close themselves.
  try {
    Close();
  } catch (const DriverError& error) {
    fmt::print(stderr, "while closing the game: {}\n", error.what());
  }
}

Driver::Session& Driver::Open() const {
  if (!session_) throw DriverError("the game is closed");
  return *session_;
}

void Driver::Close() {
  // The time must be read before the session is moved out, since UnixTime falls back on
  // closingTime_ once there is none.
  closingTime_ = UnixTime();
  // Moving the session into a local marks the driver closed even if closing throws, and a second
  // Close finds nothing to do.
  if (const std::unique_ptr<Session> session = std::move(session_)) session->Close();
}

void Driver::Click(const std::string& path) {
  Open().Command([&] { session_->Press(session_->Find(path)); });
}

void Driver::Type(const std::string& path, const std::string& text) {
  Open().Command([&] {
    const Node input = session_->Find(path);
    if (!engine::IsInput(input)) throw DriverError(fmt::format("\"{}\" is not an input", path));
    session_->Press(input);
    // Backspace deletes what is before the caret, so the caret goes to the end first.
    session_->Send(EditKeyDown{EditKey::End});
    // A handler may put text back, so this cannot simply go on until the input is empty.
    for (std::size_t left = input.Text().size(); left > 0 && !input.Text().empty(); --left) {
      // The limit is the length in bytes, which is at least the number of characters. A single
      // three-byte character allows three presses, but the loop stops after one, when the input is
      // empty.
      session_->Send(EditKeyDown{EditKey::Backspace});
    }
    if (!text.empty()) session_->Send(engine::TextTyped{text});
    session_->Send(EditKeyDown{EditKey::Enter});
  });
}

void Driver::Slide(const std::string& path, float value) {
  Open().Command([&] {
    const Node slider = session_->Find(path);
    // Called for its check alone: it throws if a press could not reach the slider. The value is
    // then set directly, without a drag.
    session_->Reach(slider);
    slider.SetValue(value);
  });
}

void Driver::Key(char letter) {
  // Also refuses the null character that the key command passes for a word that is not one
  // character long.
  if (letter < 'a' || letter > 'z') throw DriverError("a key is a letter from a to z");
  Open().Command([&] { session_->Send(engine::LetterDown{letter}); });
}

void Driver::Wait(double seconds) {
  // Written as a negation so that NaN is refused too, as it fails both comparisons.
  if (!(seconds >= 0 && seconds <= kLongestWait))
    throw DriverError(fmt::format("cannot wait {} seconds", seconds));
  Open().Command([&] { session_->Wait(seconds); });
}

void Driver::Sure() {
  Open().Command([&] {
    const std::vector<Node> dialogs = OpenDialogs();
    if (dialogs.empty()) throw DriverError("no dialog is open");
    session_->Press(dialogs.back().Find("Sure"));
  });
}

void Driver::Dismiss() {
  Open().Command([&] {
    for (int closed = 0; closed < kMostDialogs; ++closed) {
      // The list is fetched anew each turn, because a press may open further dialogs or quit the
      // game.
      const std::vector<Node> dialogs = OpenDialogs();
      if (dialogs.empty() || HasQuit()) return;
      const Node backdrop = dialogs.back().Find("BG");
      session_->Press(backdrop.IsEnabled() && backdrop.IsShown() ? backdrop : dialogs.back().Find("Sure"));
    }
    throw DriverError("the dialogs do not close");
  });
}

void Driver::Run(const std::function<void()>& action) {
  Open().Command(action);
}

std::string Driver::Text(const std::string& path) {
  return Open().Command([&] { return session_->Find(path).Text(); });
}

bool Driver::Shown(const std::string& path) {
  return Open().Command([&] { return session_->Find(path).IsShown(); });
}

std::vector<std::string> Driver::Tips() {
  return Open().Command([] {
    std::vector<std::string> texts;
    for (const Node& dialog : OpenDialogs()) texts.push_back(dialog.Find("Content").Text());
    return texts;
  });
}

std::vector<std::string> Driver::Log() {
  return Open().Command(MainLogRows);
}

std::vector<std::string> Driver::Controls() {
  return Open().Command([&] {
    std::vector<std::string> paths;
    for (const Node& control : engine::ReachableControls(session_->app.Runtime()))
      paths.push_back(control.Path());
    return paths;
  });
}

std::vector<std::string> Driver::Blemishes() {
  return Open().Command([&] { return engine::FindBlemishes(session_->app.Runtime()); });
}

std::string Driver::PlayerJson() {
  return Open().Command(LivePlayerJson);
}

std::string Driver::BagJson() {
  return Open().Command(LiveBagJson);
}

void Driver::Shot(const std::filesystem::path& file) {
  Open().Command([&] {
    const std::string png = desktop::Snapshot(session_->app.Runtime(), session_->app.Font()).Png();
    std::ofstream out(file, std::ios::binary);
    // The flush is part of the test, so that a write error held back by the buffer shows up here
    // and not unseen in the destructor.
    if (png.empty() || !(out << png << std::flush))
      throw DriverError(fmt::format("cannot write {}", file.string()));
  });
}

std::int64_t Driver::UnixTime() const {
  return session_ ? session_->platform.UnixTime() : closingTime_;
}

bool Driver::HasQuit() const {
  // A closed game counts as one that has quit, so this never throws for want of a session.
  return !session_ || session_->platform.IsQuitting();
}

std::string Driver::Clipboard() const {
  return Open().platform.Clipboard();
}

void Driver::SetClipboard(const std::string& text) {
  Open().platform.SetClipboard(text);
}

std::vector<std::string> Driver::OpenedUrls() const {
  return Open().platform.openedUrls;
}

void Driver::Intercept(HttpInterceptor intercept) {
  // Replaces the interceptor that the options gave at the start.
  Open().platform.intercept = std::move(intercept);
}

server::BuiltInServer& Driver::Server() {
  server::BuiltInServer* server = Open().app.Server();
  if (!server) throw DriverError("the game does not run the built-in server");
  return *server;
}

}  // namespace stillpeak
