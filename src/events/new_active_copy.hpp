#pragma once

#include <cstdint>
#include <string>

#include "shell/game.hpp"

namespace stillpeak {

struct FengYunPlayer2;
struct WorldBOSS2;

// What follows the download of the FengYun record.
enum class FengYunState { Head = 1, Ranking = 2, Log = 3, SignUp = 4, Nothing = 5 };

// The requests of the NiHong island, the world boss and the FengYun contest. Its node is always shown:
// start uploads here, so that closing a panel cannot come between a stored result and its reward.
class NewActiveCopy : public Script, public SingleInstance<NewActiveCopy> {
 public:
  // The NiHong island (nihong_dao.cpp).
  Task GetNiHongBoss();
  Task UpdateNiHongIE(std::int64_t allhit, bool boss);

  // The world boss (world_boss.cpp).
  Task GetWorldBoss();
  Task UpdateWorldIE(std::int64_t allhit, bool boss, std::string nick);
  void OpenRankWorld(const WorldBOSS2& wb);

  // The FengYun contest (fengyun_exchange.cpp). The first download from 18:00 on also starts the battle.
  Task GetFengYunZB(FengYunState state);
  // The day's camp battle.
  Task UpdateFengYunZBFTIE();
  static void ShowFengYunTip(const FengYunPlayer2& fplayer);

  // For the panels (new_active_copy.cpp).
  static std::string ConvertNum2(float num);
  // Puts a long text into the scroll list whose content is at `path`, and shows its top.
  static void NewMethod(std::string_view path, std::string sb);
};

}  // namespace stillpeak
