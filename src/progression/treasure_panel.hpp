#pragma once

#include "progression/upgrade_track.hpp"

namespace stillpeak {

// A treasure of the cave whose every level adds to strength, stamina and endurance alike.
struct Treasure {
  UpgradeTrack track;
  const char* title;
  const char* name;
  const char* material;
  const char* unit;    // in which the material is counted
  const char* source;  // where it is found
  bool refreshesTopBar;
};

// The panel of the wings and of the guardian beasts.
class TreasurePanel : public Script {
 public:
  explicit TreasurePanel(const Treasure& treasure) : treasure_(treasure) {}

  void OnCreate() override;
  void OnShow() override;

 protected:
  // Shows how the treasure looks at this level.
  virtual void DrawLevel(int level) = 0;

 private:
  void Press(int steps);
  // Takes one level, or sets `st` to stop the press.
  void UpLevel(bool& st);
  std::string Refusal() const;

  const Treasure& treasure_;
  bool stip = true;  // no step of this press has succeeded, so a failure is worth a tip
};

}  // namespace stillpeak
