#pragma once

#include <optional>
#include <string>

#include "net/rules/download_ration.hpp"
#include "protocol/wire.hpp"
#include "shell/game.hpp"

// Steps that the files of LoginRole share.
namespace stillpeak {

// Values of HelloBmob2::pass, which tells the role panel what its Create button does.
inline constexpr int kPassNewRole = 1;
inline constexpr int kPassRename = 2;

// Logging in to a player's account (login.cpp).

// Gives the server's reply, whatever its code; nothing after a failure, which it has reported.
TaskOf<std::optional<PGData>> LogInPlayer(PlayerData account, int requestNumber);
void TakeIdentity(const PGData& reply);
void TipLoginRefused(const std::string& account, int roleId);
// Reads the save and starts play.
Task EnterGame(std::int64_t serverTime);

// The cloud save (cloud_save.cpp).

// A stored player blob shorter than this is no save.
inline constexpr std::size_t kShortestPlayerBlob = 100;

enum class Download { Taken, Rationed, Failed };

bool IsUploadable(const std::string& playerBlob);
// The body of a login to the player's own account.
PlayerData OwnLogin();
// Three blobs with the notes that tell an operator whose they are. `login` is that of the receiving account.
PGSave DescribedSave(std::string pl, std::string eq, std::string ba, const PGData& login);
// Makes the account's stored save the save of this device and the live game. When downloads are
// rationed it says so and quits.
Download TakeCloudSave(const PGData& reply, DownloadFrom from);
void SetDeviceLock(int state);

// Shows the twelfth slot and the pet tab only to a character of their level (player_info.cpp).
void ShowLevelUnlocks();
// Shows the chat-group buttons where the channel offers them (notice_fetch.cpp).
void ShowChannelLinks();
// Shows and binds the support login's buttons where a secret is set (support_login.cpp).
void OfferSupportLogin();

}  // namespace stillpeak
