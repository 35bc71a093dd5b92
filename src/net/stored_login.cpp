#include "net/stored_login.hpp"

#include "core/text.hpp"
#include "engine/platform.hpp"
#include "shell/game.hpp"

namespace stillpeak {
namespace {

constexpr const char* kKey = "AcountSPassword";
constexpr std::size_t kShortestLogin = 6;

}  // namespace

std::string StoredLogin() {
  return Device().Credentials().Get(kKey).value_or("");
}

void StoreLogin(const std::string& login) {
  Device().Credentials().Set(kKey, login);
}

std::optional<PlayerData> StoredAccount(engine::Platform& device) {
  const std::string stored = device.Credentials().Get(kKey).value_or("");
  const std::vector<std::string> parts = Split(stored, '#');
  const std::optional<int> areaId = parts.size() < 3 ? std::nullopt : ParseInt(parts[2]);
  if (stored.size() < kShortestLogin || !areaId) return std::nullopt;
  return PlayerData{.account = parts[0], .password = parts[1], .areaId = *areaId};
}

}  // namespace stillpeak
