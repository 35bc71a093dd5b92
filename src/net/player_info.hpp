#pragma once

#include <string>

namespace stillpeak {

// The three blobs of a save, by the numbers that the check's tips give them.
enum class SavePart { Player = 1, Bag = 2, Equipment = 3 };

// The save on the device.
class PlayerInfo {
 public:
  // The one of this run.
  static PlayerInfo& Current();

  static std::string GetFilepath(const std::string& filename);
  // Replaces the save file by the three blobs. A failure is told in a tip, once until a save succeeds.
  // Does nothing before saving is allowed, or during a support login.
  static bool SaveGame(const std::string& pl, const std::string& eq, const std::string& ba);
  // Makes the save file the live game, or sets up a new character when there is none.
  static void ReadGame();
  // Tests the blobs as last read. `ttip` also reports a sound save.
  static void CheckData(bool ttip);

  // False while the live record is only the placeholder from before the login.
  static bool SavingAllowed();
  // To be called when a new role has become the live game, before its first save.
  static void AllowSaving();
  // To be called by a list loader that had to leave out a record. The file is then copied aside, the
  // player is told, and automatic uploads stop for this run.
  static void ReportBadRecord(SavePart part);

  // The blobs as last read; saving does not change them.
  std::string _player;
  std::string equipment;
  std::string bag;
  std::string filepath;
};

}  // namespace stillpeak
