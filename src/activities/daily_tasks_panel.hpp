#pragma once

#include "shell/game.hpp"

namespace stillpeak {

// Shows which daily tasks are done and where each is found. What finishes a task also pays for it.
class RiChangRenWu : public Script {
 public:
  void OnCreate() override;
  void OnShow() override { Refresh(); }
  void Refresh() const;

 private:
  Node Row(int index) const;
};

}  // namespace stillpeak
