/*
 * Checks that saved data survives failing calls, a second running game and damaged files.
 * LockedDataFolder holds a lock on its folder for as long as it lives and writes files whole;
 * StoredValues keeps named strings on top of it, in a file or a keyring. FailingFileCalls replaces
 * the file calls and lets a chosen one fail, so each point of failure can be tried in turn.
 */
#include <gmock/gmock.h>

#include "desktop/stored_values.hpp"
#include "support/failing_file_calls.hpp"
#include "support/scratch_folder.hpp"

namespace stillpeak::desktop {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, AFileIsOldOrNewButWholeWhicheverCallFails) {
  const ScratchFolder scratch;
  FailingFileCalls calls;
  LockedDataFolder folder(scratch.Path(), calls);
  const std::string path = scratch.Path() / "save";
  const std::string fresh(10'000, 'n');
  std::string outcomes;
  // Lets one more call succeed in each round, until a write finishes before the failure is
  // reached. Each round first restores "old", so an earlier failure must not linger.
  for (int good = 0;; ++good) {
    ASSERT_TRUE(folder.Write(path, "old"));
    calls.FailAfter(good);
    const bool written = folder.Write(path, fresh);
    if (!calls.HasFailed()) break;
    const std::string kept = folder.Read(path).value();
    // W means new content reported as written, n new content reported as failed, and o old content
    // reported as failed. A question mark stands for a mixed file or for old content reported as
    // written.
    outcomes += kept == fresh ? (written ? 'W' : 'n') : kept == "old" && !written ? 'o' : '?';
    // The temporary file must not be left behind either.
    EXPECT_FALSE(fs::exists(path + ".new"));
  }
  // Open, three writes, sync, close and rename; then the folder's open and sync; then its close.
  EXPECT_EQ(outcomes, "ooooooonnW");
}

TEST(DataFolder, AReadThatFailsHalfwayGivesNothing) {
  const ScratchFolder scratch;
  FailingFileCalls calls;
  LockedDataFolder folder(scratch.Path(), calls);
  const std::string path = scratch.Write("save", std::string(200'000, 'x'));
  calls.FailAfter(2);
  EXPECT_EQ(folder.Read(path), std::nullopt);
  // The file still counts as existing, so a caller can tell an unreadable save from one that was
  // never made.
  EXPECT_TRUE(folder.Exists(path));
}

TEST(DataFolder, IsRefusedToASecondGameUntilTheFirstEnds) {
  const ScratchFolder scratch;
  const auto open = [&] { LockedDataFolder(scratch.Path() / "new/data"); };
  {
    // Both folders live in one process, so the lock must also conflict there, which POSIX record
    // locks do not. Leaving the block releases it.
    const LockedDataFolder first(scratch.Path() / "new/data");
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
  }
  EXPECT_NO_THROW(open());
}

TEST(StoredValues, OutliveTheRunInAnOwnerOnlyFileAndSurviveDamage) {
  const ScratchFolder scratch;
  LockedDataFolder folder(scratch.Path());
  // Each call makes a new object, so what Get finds must come from the file and not from memory.
  const auto open = [&] { return StoredValues(folder, "values.json", StoredValues::Place::File); };
  // The byte ff is not valid UTF-8, yet it must come back unchanged from a JSON file.
  const std::string awkward = "云\"\n\xff";
  open().Set("login", awkward);
  EXPECT_EQ(open().Get("login"), awkward);
  EXPECT_EQ(fs::status(scratch.Path() / "values.json").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  open().Clear();
  EXPECT_EQ(open().Get("login"), std::nullopt);

  // Text that is cut off, a list instead of an object and a number instead of a string all count
  // as no value and must not throw.
  for (const char* damaged : {"{\"login\":", "[]", "{\"login\":7}"}) {
    scratch.Write("values.json", damaged);
    EXPECT_EQ(open().Get("login"), std::nullopt) << damaged;
  }
}

TEST(StoredValues, TheFileStandsInWhereNoKeyringAnswers) {
  // Must come before the first StoredValues, so that the search for a keyring fails. The setting
  // stays in force for the rest of the process.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/no/such/bus", true);
  const ScratchFolder scratch;
  LockedDataFolder folder(scratch.Path());
  StoredValues(folder, "values.json", StoredValues::Place::Keyring).Set("login", "cloud");
  EXPECT_EQ(StoredValues(folder, "values.json", StoredValues::Place::Keyring).Get("login"), "cloud");
}

}  // namespace
}  // namespace stillpeak::desktop
