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
  // A setting of the layout: whether the K-coin task is listed.
  bool zhanling() const { return node().Data("zhanling") == "true"; }
  Node Row(int index) const;
};

}  // namespace stillpeak
