#pragma once

#include <set>
#include <string>

namespace stillpeak {

// The three blobs of a save, by the numbers that the check's tips give them.
enum class SavePart { Player = 1, Bag = 2, Equipment = 3 };

// The save on the device. A file that is damaged, or that is about to give way to another role or to a
// download, is copied aside first.
class PlayerInfo {
 public:
  // The one of this run.
  static PlayerInfo& Current();

  static std::string GetFilepath(const std::string& filename);
  // Replaces the save file by the three blobs. A failure is told in a tip, once until a save succeeds.
  // Does nothing before saving is allowed, or during a support login.
  static void SaveGame(const std::string& pl, const std::string& eq, const std::string& ba);
  // Makes the save file the live game, or sets up a new character when there is none. False, with
  // nothing changed, when the disk does not give the file out.
  [[nodiscard]] static bool ReadGame();
  // Makes a downloaded save the save file and the live game; false, with both untouched, when it cannot be
  // written.
  static bool ReplaceGame(const std::string& pl, const std::string& eq, const std::string& ba);
  // Tests the blobs as last read. `ttip` also reports a sound save.
  static void CheckData(bool ttip);

  // False while the live record is only the placeholder from before the login.
  static bool SavingAllowed();
  // To be called when a new role has become the live game, before its first save.
  static void BeginRole();
  // To be called when a scene starts out with the placeholder.
  static void AwaitLogin();

  // To be called by a list loader that could not decode its blob, or had to leave out a record.
  static void ReportBadRecord(SavePart part);
  // Whether any save read in this run was damaged.
  static bool MetDamage();

  // The blobs as last read; saving does not change them.
  std::string _player;
  std::string equipment;
  std::string bag;
  std::string filepath;
  // Marks a support login: the blobs come from the server, and the file is neither read nor written.
  bool readOtherAccount = false;

 private:
  // Whether the file as it is must be copied aside before the next write, and why.
  enum class Copy { NotNeeded, OwedAsReplaced, OwedAsDamaged, Kept };

  bool ReadFile();
  void LoadBlobs();
  void OweCopy();
  void NoteDamage();
  bool WriteFile(const std::string& pl, const std::string& eq, const std::string& ba);
  bool KeepCopy();

  std::set<SavePart> damagedParts_;
  Copy copy_ = Copy::NotNeeded;
  bool fileIsAsRead_ = false;
  bool savingAllowed_ = false;
  bool metDamage_ = false;
  bool failureTold_ = false;
};

}  // namespace stillpeak
