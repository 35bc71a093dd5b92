#pragma once

#include <cstdint>
#include <string>

#include <fmt/core.h>

#include "bot/hands.hpp"
#include "bot/purse.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "inventory/rules/bag.hpp"
#include "shell/game.hpp"

// The things a regular player does. Each starts and ends with the tab bar in reach, and does nothing
// while its feature is shut or there is nothing to gain.
namespace stillpeak::bot {

// account.cpp
void Register(Hands& hands);
void ClearNotice(Hands& hands);
void SignIn(Hands& hands);
// Starting the game collects too.
void CollectIncome(Hands& hands);

// fights.cpp
void OpenFightPage(Hands& hands, const std::string& tab);
void PushStages(Hands& hands);
void WatchFights(Hands& hands, double seconds);
void TakeQuickFights(Hands& hands);
void ClimbAndSweep(Hands& hands);
void TameZodiac(Hands& hands);

// goods.cpp
// False, with nothing bought, when the item is not on sale or the coins do not reach.
bool Buy(Hands& hands, const std::string& id, std::int64_t count);
// Makes up the bag's stock to `count` out of a fund. False when the fund is too small for that.
bool Procure(Hands& hands, Purse& purse, Fund fund, const std::string& id, std::int64_t count);
// Spends a fund on as many round lots as it pays for, once they bring the stock to `atLeast`.
void SpendOn(Hands& hands, Purse& purse, Fund fund, const std::string& id, std::int64_t atLeast);
void Use(Hands& hands, const std::string& id);
void BuySupplies(Hands& hands, Purse& purse);
void UseSupplies(Hands& hands);
// Turns the pages of the bag or the shop to the entry with this index, and presses it.
void PressCell(Hands& hands, const std::string& panel, std::size_t index);

// gear.cpp
void OpenWornPiece(Hands& hands, int slot);
void WearBestGear(Hands& hands);
void Reforge(Hands& hands, Purse& purse);
void Recycle(Hands& hands);
void RaiseStars(Hands& hands, Purse& purse);
void RaiseZhuLing(Hands& hands, Purse& purse);

// forge.cpp
void Enhance(Hands& hands, Purse& purse);
void RaiseOutfit(Hands& hands, Purse& purse);

// gems.cpp
void SetGems(Hands& hands, Purse& purse);

// character.cpp
void OpenRolePage(Hands& hands, const std::string& tab);
void AssignFreePoints(Hands& hands);
void LearnSkills(Hands& hands);
void RaiseSkills(Hands& hands, Purse& purse);
void SeekPromotion(Hands& hands);
void StudyMartialBooks(Hands& hands);
void BuyPrivileges(Hands& hands, Purse& purse);
void SwitchOffHangUpPrivilege(Hands& hands);

// realms.cpp
enum class Path { EnlightenFirst, LevelFirst };
void BreakThrough(Hands& hands, Path path);

// tracks.cpp
void OpenCavePage(Hands& hands, const std::string& door);
void RaiseRelics(Hands& hands, Purse& purse);
void RaiseTracks(Hands& hands, Purse& purse);

// looks.cpp
void TendPet(Hands& hands);
void OpenWardrobe(Hands& hands, const std::string& tab);
void DressUp(Hands& hands);

// curiosities.cpp
void TryCuriosities(Hands& hands);

// activities.cpp
void ClaimAchievements(Hands& hands);
void ClaimActivities(Hands& hands);
void TakeOffers(Hands& hands, Purse& purse);

// events.cpp
void JoinEvents(Hands& hands);

}  // namespace stillpeak::bot
