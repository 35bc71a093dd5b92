/*
 * Damages save files and starts the game on them. One test harms the bytes of a single sound file
 * and accepts two outcomes: the content is read as it was, or damage is reported and the file is
 * kept aside unchanged. The other mutates the values inside the unpacked parts, packs them again,
 * and expects the game to play on and write a readable save.
 */
#include "core/blob.hpp"
#include "core/text.hpp"
#include "net/player_info.hpp"
#include "net/rules/save_file.hpp"
#include "server/built_in_server.hpp"
#include "soak/mutator.hpp"
#include "soak/soak.hpp"
#include "support/files.hpp"

namespace stillpeak {
namespace {

constexpr int kPressesPerSave = 200;

std::string TextOf(const std::optional<std::string>& blob) {
  return EncryptionCode::DecompressString1(blob.value()).value();
}

std::string MutateList(const std::string& text, Random& random) {
  std::string list;
  for (const std::string_view record : SplitViews(text, '#')) {
    // The sign # parts the records, so one inside a record is written as a JSON escape, which
    // parses back to the same character.
    list += ReplaceAll(MutateJson(record, random), "#", "\\u0023") + '#';
    // Now and then the unharmed record follows its mutated self, which gives the list near
    // duplicates.
    if (OneIn(random, 50)) list += std::string(record) + '#';
  }
  return list;
}

// Half of the damage falls on the markup, which is a small part of the file.
std::string MutateFile(const std::string& file, Random& random) {
  if (OneIn(random, 2)) return MutateBytes(file, random);
  constexpr const char* kAttributes[] = {"id=", "Equipment=", "Player=", "Bag="};
  const std::size_t at = file.find(PickFrom(random, kAttributes));
  // The ten bytes start at the attribute's name: for Bag= that is the name, the equals sign and
  // six bytes more. The name must occur in the file, as substr throws when find comes back with
  // npos.
  return std::string(file).replace(at, 10, MutateBytes(file.substr(at, 10), random));
}

class SaveFuzz : public Soak {
 protected:
  std::filesystem::path SavePath() const { return options.dataFolder / "data2.xml"; }

  // Otherwise the ban overlay would soon keep most of these characters from playing.
  void LiftLimits() {
    LMNotice notice = game().Server().Admin().ReadNotice();
    notice.maxce = notice.maxkb = notice.maxlv = 0;
    game().Server().Admin().ReplaceNotice(notice);
  }
};

TEST_F(SaveFuzz, DamagedBytesAreReadWholeOrTheFileIsKept) {
  Random setUp(1);
  PlayRich(300, setUp);
  TakeSnapshot();
  // TakeSnapshot has closed the game, so the file is complete and at rest.
  const std::string sound = ReadFile(SavePath());
  Start();
  const std::string bag = game().BagJson();

  ForEachRound({.brief = 12, .full = 600}, [&](Random& random) {
    // Also clears away files set aside in earlier rounds; the check below wants exactly one. The
    // damaged file must be written after this, or it would be wiped.
    RestoreSnapshot();
    const std::string damaged = MutateFile(sound, random);
    WriteFile(SavePath(), damaged);
    Start();
    if (PlayerInfo::MetDamage()) {
      EXPECT_THAT(FilesNamed(options.dataFolder, ".damaged-"), testing::ElementsAre(damaged));
    } else {
      EXPECT_EQ(Player().lv, 300);
      // Compared as a bool, so that a failure does not print two whole bags.
      EXPECT_TRUE(game().BagJson() == bag);
    }
    Tally("save files with damaged bytes");
  });
}

TEST_F(SaveFuzz, AnyValuesCanBePlayedAndSavedAgain) {
  ForEachRound({.brief = 3, .full = 150}, [&](Random& random) {
    BeginAfresh(random);
    PlayRich(random.Int(200, 1200), random);
    Restart(kDay);
    LiftLimits();
    // The limits are lifted through the running game's server, and only then is the game closed
    // and its file read.
    Close();
    const SaveFile sound = ReadSaveFile(ReadFile(SavePath()));
    const std::string player = MutateJson(TextOf(sound.player), random);
    const std::string equipment = MutateList(TextOf(sound.equipment), random);
    const std::string bag = MutateList(TextOf(sound.bag), random);
    constexpr auto kPack = EncryptionCode::CompressString1;
    WriteFile(SavePath(), WriteSaveFile(kPack(player), kPack(equipment), kPack(bag)));

    // Boundless experience is paid out level by level, each with an upload: slow, but no hang.
    options.meddle = [](const engine::HttpRequest&, engine::HttpReply&) {
      FeedWatchdog();
      return 0;
    };
    Start(kHour);
    ClearScreen();
    Visit(tour::GameRoute());
    Presser presser(random);
    Press(presser, kPressesPerSave);
    Restart(kDay);
    EXPECT_FALSE(PlayerInfo::MetDamage());
    Tally("saves with mutated values");
    Tally("presses on mutated saves", presser.Presses());
  });
}

}  // namespace
}  // namespace stillpeak
