#include "net/stored_login.hpp"

#include "engine/platform.hpp"
#include "shell/game.hpp"

namespace stillpeak {
namespace {

constexpr const char* kKey = "AcountSPassword";

}  // namespace

std::string StoredLogin() {
  return Device().Credentials().Get(kKey).value_or("");
}

void StoreLogin(const std::string& login) {
  Device().Credentials().Set(kKey, login);
}

}  // namespace stillpeak
