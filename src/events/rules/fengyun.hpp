#pragma once

#include "core/date_time.hpp"
#include "events/rules/entries.hpp"
#include "events/rules/records.hpp"

// The FengYun contest: players sign up into two camps, which fight it out once a day.
namespace stillpeak {

struct PlayerCopy;

inline constexpr int kYunLan = 1;
inline constexpr int kZhaTian = 2;
inline constexpr int kBattleHour = 18;

inline bool IsCamp(int sign) {
  return sign == kYunLan || sign == kZhaTian;
}

inline std::string_view CampName(int sign) {
  return sign == kYunLan ? "云岚宗" : "炸天帮";
}

// The sign-up (fengyun.cpp).
struct CampMuster {
  int fighters = 0;
  std::int64_t power = 0;
  const FengYunPlayer2* leader = nullptr;  // the strongest
};

CampMuster Muster(const FengYun& record, int camp);
// The camp of the player's last entry, or 0 when that names none.
int OwnCamp(const FengYun& record, int roleId);
// Appends the player's entry and gives its camp: at random in a small field, then the weaker one.
int SignFengYun2(FengYun& pb, const Participant& who, const PlayerCopy& player, Random& random);
void NoteSignUp(FengYunLocalPlayer2& history, int season, int camp);
// Pays the honour for the last season, if it is due, and gives the tip that says so or why not.
std::string PaySeasonReward(PlayerCopy& player, int roleId, const FengYun& record, const LMNotice& notice);

// The texts of the panel (fengyun_texts.cpp).
// Empty while either camp is.
std::string CampsText(const FengYun& record, int roleId);
std::string FighterText(const FengYunPlayer2& fighter);
Listing SignUpRanking(const FengYun& record, int roleId, const LMNotice& notice);
// The last battle, with the lines that name the player in red.
Listing BattleLog(const FengYun& record, std::string_view nick);

// The battle (camp_battle.cpp). Writes the log, the winner and the top three, and opens the next season.
void FightCampBattle(FengYun& record, DateTime now);

}  // namespace stillpeak
