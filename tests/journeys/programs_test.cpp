/*
 * Runs the built programs as separate processes and checks their output and exit status. The
 * driver is fed a script on standard input and must answer line by line. The game is started
 * without a display, with its data folder taken, and on a private X server where signals end it.
 * Each test has its own scratch folder, so no run meets the data of another.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/resource_folder.hpp"
#include "core/text.hpp"
#include "desktop/data_folder.hpp"
#include "support/scratch_folder.hpp"
#include "support/shell_command.hpp"
#include "support/x_server.hpp"

namespace stillpeak {
namespace {

using testing::HasSubstr;

class Programs : public testing::Test {
 protected:
  // The programs are found relative to the resource folder. The single quotes keep paths with
  // spaces whole in the shell.
  std::string Command(const std::string& program) const {
    return fmt::format("'{}/../../bin/{}' --data-dir '{}'", ResourceFolder().string(), program,
                       data.string());
  }

  ScratchFolder scratch;
  // Must stay below `scratch`, because members are initialised in the order of declaration and
  // this one reads it.
  std::filesystem::path data = scratch.Path() / "data";
};

TEST_F(Programs, TheDriverAnswersEachLineWithOneOfJson) {
  const std::string done = R"({"ok":true,"value":null})";
  // Each answer is only the beginning of the expected line, so entries that stop early leave room
  // for text that varies. The lines build on each other: an account has to be typed before Sign
  // can succeed.
  const std::pair<std::string, std::string> talk[] = {
      {"wait 5", done},
      {R"(type "OtherPanel/Account/Account" "first")", done},
      {R"(type "OtherPanel/Account/Account" "云 \"x\"")", done},
      {R"(text "OtherPanel/Account/Account")", R"({"ok":true,"value":"云 \"x\""})"},
      {R"(shown "OtherPanel/Account")", R"({"ok":true,"value":true})"},
      {R"(click "DownFunction/Other")", R"({"ok":false,"error":"cannot press )"},
      {R"(click "No/Such")", R"({"ok":false,"error":"there is no node \"No/Such\""})"},
      {"sure", R"({"ok":false,"error":"no dialog is open"})"},
      {R"(click "OtherPanel/Account/Sign")", done},
      {"tips", R"({"ok":true,"value":[")"},
      {"dismiss", done},
      {"tips", R"({"ok":true,"value":[]})"},
      {"bag", R"({"ok":true,"value":{"items":[],"equipment":[]}})"},
      {"player", R"({"ok":true,"value":{")"},
      {"wait -1", R"({"ok":false,)"},
      {"wait soon", R"({"ok":false,)"},
      {R"(click "unclosed\)", R"({"ok":false,)"},
      {"click", R"({"ok":false,"error":"usage: click)"},
      {"\xff\xfe", R"({"ok":false,"error":"unknown command \"??\""})"},
      {R"(shot "/no/such/folder.png")", R"({"ok":false,)"},
  };
  std::string script;
  std::vector<testing::Matcher<std::string>> answers;
  for (const auto& [line, answer] : talk) {
    script += line + "\n";
    answers.push_back(testing::StartsWith(answer));
  }
  // The output ends with a newline, so splitting it yields an empty last piece that needs a
  // matcher of its own.
  answers.push_back("");
  const CommandResult result = RunInShell(
      fmt::format("{} <'{}'", Command("stillpeak-drive"), scratch.Write("script", script).string()));
  // Refused commands do not count as failure of the program: it reads to the end of its input and
  // exits with 0.
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(Split(result.output, '\n'), testing::ElementsAreArray(answers));
}

TEST_F(Programs, TheGameSaysWhyItCannotStart) {
  const auto expectRefusal = [&](const std::string& cause) {
    // Every variable that could lead to a display is removed. Should the game start after all,
    // timeout ends it after 60 s with a status other than 1, and the test fails instead of
    // hanging.
    const CommandResult result =
        RunInShell("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER timeout 60 " +
                   Command("stillpeak") + " 2>&1");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, HasSubstr(cause));
  };
  expectRefusal("there is no display");
  // Held until the end of the test, so the second start meets a locked folder. There is still no
  // display then, which shows that the lock is reported first.
  const desktop::LockedDataFolder otherGame(data);
  expectRefusal("another game is already running");
}

TEST_F(Programs, TheGameOpensItsWindowAndClosesCleanlyOnASignal) {
  const XServer display;
  for (const char* signal : {"TERM", "HUP"}) {
    // The game runs in the background while xdotool waits for its visible window. Only then is the
    // signal sent, and `wait $!` passes on the game's own exit status. HUP is reset to its default
    // because a process started under nohup would inherit it as ignored.
    const CommandResult result = RunInShell(fmt::format(
        "env --default-signal=HUP {} 2>&1 & timeout 60 xdotool search --sync --onlyvisible --class stillpeak >/dev/null || echo no window; kill -{} $!; wait $!",
        Command("stillpeak"), signal));
    EXPECT_EQ(result.status, 0) << signal << "\n" << result.output;
    EXPECT_THAT(result.output, testing::Not(testing::AnyOf(HasSubstr("no window"), HasSubstr("stillpeak:"))));
  }
}

}  // namespace
}  // namespace stillpeak
