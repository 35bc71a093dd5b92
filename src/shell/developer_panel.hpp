#pragma once

#include "shell/game.hpp"

namespace stillpeak {

// The developer panel: test resources behind the key G. Only the editor has it.
class GoldFinger : public Script {
 public:
  void OnCreate() override;
  void OnLetter(char letter) override;

  // Ten of every item.
  static void AddProp();
  // One piece of the character's level, or a hundred.
  static void AddEquipment(bool more);
  // Eight pieces of every tenth level up to 500.
  static void AddEquipment();
};

// Gives the root the developer panel and the run counter.
void AddDeveloperTools(Node root);

}  // namespace stillpeak
