#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/account_store.hpp"

namespace stillpeak::server {

using SecretBytes = std::array<unsigned char, 32>;

// Argon2id: tens of milliseconds and 19 MiB a call, so never on a thread that serves connections.
// Both throw std::bad_alloc when that memory cannot be had.
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);

// Compares in constant time. Nothing matches a secret that is not set.
bool MatchesSecret(std::string_view given, std::string_view secret);

// Random letters and digits.
std::string RandomText(std::size_t length);

// The passwords verified since the server started, as digests under a key that only its memory holds.
// Every upload logs in first, and hashing each of those logins would cost more than all else together.
class VerifiedPasswords {
 public:
  VerifiedPasswords();

  void Remember(const std::string& hash, std::string_view password);
  bool Knows(const std::string& hash, std::string_view password) const;

 private:
  SecretBytes Digest(const std::string& hash, std::string_view password) const;

  SecretBytes key_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, SecretBytes> digestByHash_;
};

// Issues tickets (login tokens, support passes) that are good for one account for a limited time.
// A ticket is its area and expiry, sealed with a random nonce under a key that only this object holds.
// Nothing is kept per ticket, so any number can be out at once; a restart voids them all.
class TicketOffice {
 public:
  explicit TicketOffice(std::int64_t lifetimeSeconds);

  std::string Issue(const AccountKey& account, std::int64_t now) const;
  // The area in which `ticket` is good for the account `name`; nothing if it is not.
  std::optional<int> AreaOf(std::string_view ticket, std::string_view name, std::int64_t now) const;

 private:
  std::int64_t lifetimeSeconds_;
  SecretBytes key_;
};

}  // namespace stillpeak::server
