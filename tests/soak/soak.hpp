#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "journeys/tour_route.hpp"
#include "soak/presser.hpp"
#include "soak/rounds.hpp"
#include "support/failing_file_calls.hpp"
#include "support/journey.hpp"
#include "support/scratch_folder.hpp"

namespace stillpeak {

// A journey of many rounds.
class Soak : public Journey {
 protected:
  Soak();
  ~Soak() override;

  // Closes the game, wipes every device and the server, and draws a new date and new luck.
  void BeginAfresh(Random& random);
  // Starts a role of this level with some weeks behind it, and by chance a little or a lot of everything.
  void PlayRich(int level, Random& random);

  // Lets the presser use `presses` more controls, or fewer if the game quits. `check` runs after each.
  // Throws, naming the last acts, on a fault or when saving, tips or toasts stay off.
  void Press(Presser& presser, int presses, const std::function<void()>& check = {});

  // Opens and leaves as many panels of the route as the game lets it.
  void Visit(const std::vector<tour::Stop>& stops, const std::string& before = "");

  // With the game closed: remembers all devices, the server and the clock, and brings them back.
  void TakeSnapshot();
  void RestoreSnapshot();

  FailingFileCalls disk;  // also spares the rounds the time of syncing

 private:
  void CheckSwitches();
  bool TryClick(const std::string& path);
  std::filesystem::path World() const { return options.serverFolder.parent_path(); }

  const DriverOptions firstOptions_;
  ScratchFolder snapshot_;
  DriverOptions snapshotOptions_;
  int stepsSwitchedOff_ = 0;
};

}  // namespace stillpeak
