/*
 * Hashes and checks passwords, compares secrets, and seals and opens tickets, all with libsodium.
 * Each path into the library runs StartSodium first, directly or through RandomKey. Verified
 * passwords are remembered as keyed digests, and tickets are encrypted under a key; these keys are
 * random and made in memory, so neither outlasts its object.
 */
#include "server/secrets.hpp"

#include <cerrno>
#include <new>
#include <stdexcept>

#include <sodium.h>

namespace stillpeak::server {
namespace {

constexpr unsigned kArgonPasses = 2;
constexpr std::size_t kArgonBytes = 19 << 20;

// Two 64-bit fields leave no padding, so all 16 bytes that get encrypted are set.
struct TicketTerms {
  std::int64_t expiresAt;
  std::int64_t areaId;
};

// The ticket's bytes before hex: a 24-byte nonce, then 16 bytes of terms with a 16-byte tag, 56 in
// all. Byte arrays need no padding, so the struct can be copied as it is.
struct SealedTicket {
  unsigned char nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES];
  unsigned char terms[sizeof(TicketTerms) + crypto_aead_xchacha20poly1305_ietf_ABYTES];
};

// The static is initialized once, even when several threads arrive together. sodium_init returns 1
// if it was already done, so only a negative result is a failure.
void StartSodium() {
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("libsodium cannot start");
}

template <class Object>
unsigned char* BytesOf(Object& object) {
  return reinterpret_cast<unsigned char*>(&object);
}

const unsigned char* TextBytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

SecretBytes RandomKey() {
  StartSodium();
  SecretBytes key;
  randombytes_buf(key.data(), key.size());
  return key;
}

SecretBytes KeyedDigest(std::string_view text, const SecretBytes& key) {
  SecretBytes digest;
  crypto_generichash(digest.data(), digest.size(), TextBytes(text), text.size(), key.data(), key.size());
  return digest;
}

bool SameDigest(const SecretBytes& a, const SecretBytes& b) {
  return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

// The result holds the salt and the cost settings as well, so VerifyPassword needs nothing but
// this text.
std::string HashPassword(std::string_view password) {
  StartSodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), kArgonPasses, kArgonBytes,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::bad_alloc();
  }
  return hash;
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
  StartSodium();
  // The library returns the same failure for a wrong password and for lack of memory; errno tells
  // them apart. A stale ENOMEM would turn a wrong password into an exception.
  errno = 0;
  if (crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0) return true;
  if (errno == ENOMEM) throw std::bad_alloc();
  return false;
}

bool MatchesSecret(std::string_view given, std::string_view secret) {
  // Digests have one length, so the comparison does not give the secret's away.
  static const SecretBytes key = RandomKey();
  return !secret.empty() && SameDigest(KeyedDigest(given, key), KeyedDigest(secret, key));
}

std::string RandomText(std::size_t length) {
  StartSodium();
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string text(length, ' ');
  // randombytes_uniform picks each of the 62 characters equally often, which a plain remainder of
  // a random byte would not.
  for (char& letter : text) letter = kAlphabet[randombytes_uniform(kAlphabet.size())];
  return text;
}

VerifiedPasswords::VerifiedPasswords() : key_(RandomKey()) {}

// The salted hash goes in too, so that two accounts with one password get different digests.
SecretBytes VerifiedPasswords::Digest(const std::string& hash, std::string_view password) const {
  return KeyedDigest(hash + std::string(password), key_);
}

void VerifiedPasswords::Remember(const std::string& hash, std::string_view password) {
  // Computed before the lock is taken, so that threads wait for each other only around the map.
  const SecretBytes digest = Digest(hash, password);
  const std::scoped_lock lock(mutex_);
  digestByHash_[hash] = digest;
}

bool VerifiedPasswords::Knows(const std::string& hash, std::string_view password) const {
  const SecretBytes digest = Digest(hash, password);
  const std::scoped_lock lock(mutex_);
  const auto found = digestByHash_.find(hash);
  return found != digestByHash_.end() && SameDigest(found->second, digest);
}

TicketOffice::TicketOffice(std::int64_t lifetimeSeconds)
    : lifetimeSeconds_(lifetimeSeconds), key_(RandomKey()) {}

std::string TicketOffice::Issue(const AccountKey& account, std::int64_t now) const {
  // With now = 1000 and a lifetime of 600 the ticket expires at 1600: it is good at 1599 and
  // refused at 1600.
  TicketTerms terms{.expiresAt = now + lifetimeSeconds_, .areaId = account.areaId};
  SealedTicket sealed;
  randombytes_buf(sealed.nonce, sizeof sealed.nonce);
  // The name goes in as additional data: it is not stored in the ticket, but the ticket opens only
  // when the same name is given.
  crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.terms, nullptr, BytesOf(terms), sizeof terms,
                                             TextBytes(account.name), account.name.size(), nullptr,
                                             sealed.nonce, key_.data());
  char hex[2 * sizeof sealed + 1];
  return sodium_bin2hex(hex, sizeof hex, BytesOf(sealed), sizeof sealed);
}

std::optional<int> TicketOffice::AreaOf(std::string_view ticket, std::string_view name,
                                        std::int64_t now) const {
  SealedTicket sealed;
  // The length is tested first, so 112 hex digits fill the 56 bytes exactly. With no end pointer
  // given, sodium_hex2bin fails on any character that is not a hex digit.
  if (ticket.size() != 2 * sizeof sealed || sodium_hex2bin(BytesOf(sealed), sizeof sealed, ticket.data(),
                                                           ticket.size(), nullptr, nullptr, nullptr) != 0) {
    return std::nullopt;
  }
  TicketTerms terms;
  // Fails if a byte was changed, the name differs or another key sealed it. The terms may be read
  // only after this succeeds.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(BytesOf(terms), nullptr, nullptr, sealed.terms,
                                                 sizeof sealed.terms, TextBytes(name), name.size(),
                                                 sealed.nonce, key_.data()) != 0) {
    return std::nullopt;
  }
  if (now >= terms.expiresAt) return std::nullopt;
  return static_cast<int>(terms.areaId);
}

}  // namespace stillpeak::server
