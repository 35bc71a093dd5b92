#pragma once

#include <string>

namespace stillpeak {

// The login that the next start uses: "account#password#area id#role id", or empty.
// It is kept in the device's credential storage.
std::string StoredLogin();
void StoreLogin(const std::string& login);

}  // namespace stillpeak
