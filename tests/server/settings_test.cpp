/*
 * Checks how settings come together from defaults, a TOML file and the environment, and how a
 * build supplies its server addresses. It also fixes what an error may tell: the key or the line
 * at fault, but not the value, which may be a secret. Tests that read files write them into a
 * scratch folder of their own.
 */
#include "protocol/settings.hpp"

#include <gmock/gmock.h>

#include "core/blob.hpp"
#include "support/scratch_folder.hpp"

namespace stillpeak {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Settings, TheEnvironmentOverridesTheFileWhichOverridesTheDefaults) {
  const ScratchFolder folder;
  // An empty folder is no error for LoadGameSettings, whereas LoadSettings throws when the file it
  // is given is missing.
  EXPECT_FALSE(LoadGameSettings(folder.Path()).HasSupportSecret());

  folder.Write("settings.toml", R"(
    support_secret = "fromFile"
    fengyun_password = "fromFile"
    channel_offers_group = true
    dump_folder = "/dumps")");
  // The environment belongs to the whole process, so the variable is set for one load and removed
  // at once; otherwise it would reach later tests.
  setenv("STILLPEAK_SUPPORT_SECRET", "fromEnvironment", 1);
  const Settings settings = LoadGameSettings(folder.Path());
  unsetenv("STILLPEAK_SUPPORT_SECRET");

  EXPECT_EQ(settings.supportSecret, "fromEnvironment");
  EXPECT_EQ(settings.fengyunPassword, "fromFile");
  EXPECT_TRUE(settings.channelOffersGroup);
  // Neither the file nor the environment names this setting or the next, so both keep their
  // defaults.
  EXPECT_EQ(settings.noticePassword, "WinoxKelb");
  EXPECT_EQ(settings.rankPasswordPrefix, "");
  EXPECT_EQ(settings.dumpFolder, "/dumps");
  // This default depends on the folder that was loaded.
  EXPECT_EQ(settings.runCounterFile, folder.Path() / "run_counter.txt");
}

TEST(Settings, AFaultIsNamedWithoutItsValue) {
  const ScratchFolder folder;
  const std::pair<const char*, const char*> cases[] = {
      {"suport_secret = 'hush'", "suport_secret is not a setting"},
      {"support_secret = ['hush']", "support_secret must be a text"},
      {"channel_offers_group = 'hush'", "must be true or false"},
      {"\nsupport_secret = hush", "bad.toml:2: not valid TOML"},
  };
  for (const auto& [text, fault] : cases) {
    const auto file = folder.Write("bad.toml", text);
    EXPECT_THAT([&] { LoadSettings(file); },
                ThrowsMessage<SettingsError>(AllOf(HasSubstr(fault), Not(HasSubstr("hush")))));
  }
  EXPECT_THROW(LoadSettings(folder.Path() / "missing.toml"), SettingsError);
}

TEST(Settings, TheBuildNamesItsServerInTwoBlobs) {
  const std::string base = EncryptionCode::CompressString1("https://new.example/");
  Settings settings;
  // The blobs are joined by "^", the new address first and the one it replaces second; a line
  // break at the end does no harm. A missing second blob, or one that does not unpack, throws.
  ApplyBuildAddresses(settings, base + "^" + EncryptionCode::CompressString1("http://old.example/") + "\n");
  EXPECT_EQ(settings.serverUrl, "https://new.example/");
  EXPECT_EQ(settings.iosReplacedUrl, "http://old.example/");
  EXPECT_THROW(ApplyBuildAddresses(settings, base), SettingsError);
  EXPECT_THROW(ApplyBuildAddresses(settings, base + "^plain text"), SettingsError);
}

TEST(Settings, TheChatGroupLinkNeedsAllItsParts) {
  Settings settings{.chatGroupNumber = "123", .chatGroupHost = "chat.example", .chatGroupKey = "K"};
  EXPECT_EQ(settings.ChatGroupLink(), "");
  // The key is already percent-encoded and goes into the link as it is: A%2B must not become
  // A%252B.
  settings.chatGroupAuthKey = "A%2B";
  EXPECT_EQ(settings.ChatGroupLink(),
            "https://chat.example/cgi-bin/qm/qr?_wv=1027&k=K&authKey=A%2B&noverify=0&group_code=123");
}

}  // namespace
}  // namespace stillpeak
