#pragma once

#include <optional>
#include <string>

#include "protocol/wire.hpp"

namespace stillpeak {

namespace engine {
class Platform;
}

// The login that the next start uses: "account#password#area id#role id", or empty.
// It is kept in the device's credential storage.
std::string StoredLogin();
void StoreLogin(const std::string& login);

// The name, password and area of a device's stored login. Needs no running game.
std::optional<PlayerData> StoredAccount(engine::Platform& device);

}  // namespace stillpeak
