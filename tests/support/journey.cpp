/*
 * Drives one game at a time through a Driver and carries its clock, seed and folders from run to
 * run. Start builds the game from options, and Close copies the game's time back into them, so the
 * next Start goes on from there. Play builds on these: it starts, registers, edits the live state,
 * saves and reloads. The press and check helpers go through game_, so they need a started game,
 * while Close also works without one.
 */
#include "support/journey.hpp"

#include <algorithm>
#include <cstdlib>

#include "core/attributes.hpp"
#include "core/date_time.hpp"
#include "core/equipment_generation.hpp"
#include "core/levels.hpp"
#include "core/load_config.hpp"
#include "inventory/knapsack.hpp"

namespace stillpeak {
namespace {

using testing::HasSubstr;

constexpr double kCoverSeconds = 0.25;

// Takes the first realm of each band of levels, up to the one that holds the character's level.
void ClimbRealms(PlayerCopy& player) {
  // The highest level covered so far. With rows ending at 10, 10 and 20, a character of level 15
  // takes the first and third rows, as the second adds nothing above 10.
  int reached = 0;
  for (const JingJie& realm : Tables().realms) {
    if (reached >= player.lv) break;
    if (realm.maxLevel <= reached) continue;
    reached = realm.maxLevel;
    if (realm.id != player.jatt.jjLv) player.AddJJLV(realm.id);
  }
}

void ClearStagesBelowLevel(PlayerCopy& player) {
  const int firstStage = player.normalLV;
  for (int i = 0; i <= Tables().monsters.LastIndex(); ++i) {
    const Monster2 stage = Monster2::FromRow(Tables().monsters[i]);
    if (stage.id < firstStage || stage.level >= player.lv) continue;
    player.autoMapBattle = std::max(player.autoMapBattle, stage.id);
    player.normalLV = player.autoMapBattle + 1;
  }
}

}  // namespace

Journey::Journey() {
  // Lies beside the device folders and outlives a change of device, so no device may be named
  // "server".
  options.serverFolder = folder_.Path() / "server";
  UseDevice("home");
}

Journey::~Journey() {
  // An exception leaving a destructor would end the whole test program, so a fault on closing
  // becomes a test failure instead.
  EXPECT_NO_THROW(Close());
}

void Journey::Start(int awaySeconds) {
  options.time += awaySeconds;
  game_ = std::make_unique<Driver>(options);
  ++options.seed;
  Wait(kCoverSeconds);
}

void Journey::Close() {
  // Moving the game out first leaves game_ empty even if closing throws, and makes a second Close
  // do nothing.
  if (const std::unique_ptr<Driver> game = std::move(game_)) {
    options.time = game->UnixTime();
    game->Close();
  }
}

void Journey::Restart(int awaySeconds) {
  Close();
  Start(awaySeconds);
}

void Journey::UseDevice(const std::string& name) {
  Close();
  options.dataFolder = folder_.Path() / name;
  std::filesystem::create_directories(options.dataFolder);
}

void Journey::FillAccountPanel(const std::string& device, const std::string& password) {
  Type("OtherPanel/Account/Account", device + "player");
  Type("OtherPanel/Account/Password", password);
}

void Journey::SubmitRegistration(const std::string& nick) {
  FillAccountPanel(options.dataFolder.filename().string(), kPassword);
  Click("OtherPanel/Account/Sign");
  Type("CreatRole/InputField", nick);
  Click("CreatRole/Create");
}

void Journey::Register(const std::string& nick) {
  SubmitRegistration(nick);
  // A refused registration leaves this panel open. Throwing stops the test before it plays on
  // without a role.
  if (Shown("CreatRole")) throw std::runtime_error("not registered: " + testing::PrintToString(Tips()));
  Wait(kCoverSeconds);
}

void Journey::LogIn(const std::string& device, const std::string& password) {
  FillAccountPanel(device, password);
  Click("OtherPanel/Account/Login");
  Wait(kCoverSeconds);
}

void Journey::Play(int level, const Edit& edit, const std::string& nick) {
  Start();
  Register(nick);
  if (level > 1 || edit) {
    Run([&] {
      Grow(Player(), level);
      if (edit) edit(Player(), LiveBag());
      // Runs after both changes that feed the attributes. The save must come before the reload,
      // which reads the role back from it.
      ComputeAttributes(Player(), Tables(), Now());
      SaveLocally();
      ReloadGame();
    });
    Wait(kCoverSeconds);
  }
  ClearScreen();
}

void Journey::ClearScreen() {
  Dismiss();
  if (Shown("OtherPanel/NoticePanel")) Click("OtherPanel/NoticePanel/Button");
}

void Journey::Grow(PlayerCopy& player, int level) {
  if (level <= player.lv) return;
  while (player.lv < level) RaiseLevel(player, Tables());
  player.exp = 0;
  ClimbRealms(player);
  ClearStagesBelowLevel(player);

  // The remainder goes to attack: 100 points give 33, 33 and 34.
  const int third = player.canSignPoint / 3;
  player.signHP += third;
  player.signDefence += third;
  player.signAttack += std::exchange(player.canSignPoint, 0) - 2 * third;

  const Forge forge{player, Tables(), Now(), Rng()};
  for (int slot = 0; slot < kBasicSlotCount; ++slot) {
    // Rounds down to a multiple of ten: 305 gives 300, and 9 gives 0.
    player.equipList[slot] = GenerateAimed(level / 10 * 10, "", SlotCodeOf(slot), forge);
  }
}

void Journey::Stock(Bag& bag, const std::string& id, int count) {
  bag.Add(Tables().Item(id), count, Player());
}

Bag& Journey::LiveBag() {
  return *Knapsack2::instance;
}

void Journey::ExpectTopTip(const std::string& text) {
  const std::vector<std::string> tips = Tips();
  EXPECT_THAT(tips.empty() ? "(no dialog is open)" : tips.back(), HasSubstr(text));
}

void Journey::ExpectTip(const std::string& text) {
  ExpectTopTip(text);
  Dismiss();
}

void Journey::Accept(const std::string& text) {
  ExpectTopTip(text);
  Sure();
}

void Journey::ExpectLog(const std::string& text) {
  EXPECT_THAT(game_->Log(), testing::Contains(HasSubstr(text)));
}

void Journey::Look(const std::string& name) {
  // A failed check does not stop the test, so the picture is still taken of a blemished screen.
  EXPECT_THAT(game_->Blemishes(), testing::IsEmpty()) << "on the screen " << name;
  if (const char* folder = std::getenv("STILLPEAK_SHOTS"); folder && *folder) {
    std::filesystem::create_directories(folder);
    game_->Shot(std::filesystem::path(folder) / (name + ".png"));
  }
}

}  // namespace stillpeak
