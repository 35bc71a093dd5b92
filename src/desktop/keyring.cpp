/*
 * Keeps named secrets in the desktop's keyring through libsecret's blocking calls.
 */
#include "desktop/keyring.hpp"

#include <libsecret/secret.h>

namespace stillpeak::desktop {
namespace {

constexpr const char* kNameAttribute = "name";
const SecretSchema kSchema{
    "game.stillpeak.Login", SECRET_SCHEMA_NONE, {{kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

}  // namespace

std::optional<std::string> ReadFromKeyring(const std::string& name) {
  // Without an error pointer, a missing entry and a failed lookup look alike: both give null. The
  // nullptr after the name ends the attribute list.
  gchar* found =
      secret_password_lookup_sync(&kSchema, nullptr, nullptr, kNameAttribute, name.c_str(), nullptr);
  if (!found) return std::nullopt;
  // Copied before secret_password_free wipes and frees the original.
  std::string secret = found;
  secret_password_free(found);
  return secret;
}

bool WriteToKeyring(const std::string& name, const std::string& secret) {
  return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Stillpeak login", secret.c_str(),
                                    nullptr, nullptr, kNameAttribute, name.c_str(), nullptr);
}

}  // namespace stillpeak::desktop
