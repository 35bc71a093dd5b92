#pragma once

#include <string>

#include "shell/game.hpp"

namespace stillpeak {

// The Other tab: leads to the feature panels, each behind the level that unlocks it.
// Reach it with At("Other").Get<Other2>().
class Other2 : public Script {
 public:
  void OnCreate() override;

  // Shows this top panel alone. One that is open already is shown anew.
  void OpenTop(const std::string& state);
  void DressUp();
  void RiChang();

  // Merges the gems of one level, three into one; evil gems only with `xm` (inventory/gem_merge_panel.cpp).
  void MergeGem(int level, bool xm);

  // One level more for the worn artifact or hidden weapon.
  void ArtifactLV();
  void AnQiLV();
};

}  // namespace stillpeak
