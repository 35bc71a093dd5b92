#pragma once

#include <string>

#include "core/table_rows.hpp"
#include "shell/game.hpp"

namespace stillpeak {

// The secret-realm menu: the doors to the events and the zodiac beasts, and the heart-demon duel.
class OtherBattle : public Script, public SingleInstance<OtherBattle> {
 public:
  static constexpr const char* kHeartDemon = "心魔";

  void OnStart() override;

  // Starts a duel against `m2`, or against the player's heart demon when `btype` is kHeartDemon.
  void SetMonster(Monster2 m2, const std::string& btype);

 private:
  void EnterFengYun();
  void EnterWorldBoss();
  void EnterPoMie();
  void EnterZodiac();
};

}  // namespace stillpeak
