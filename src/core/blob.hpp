#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace stillpeak {

// Blobs (base64 of one gzip member), the form in which long texts are stored and sent, and MD5 digests.
class EncryptionCode {
 public:
  // Every blob starts with this.
  static constexpr std::string_view kBlobPrefix = "H4sIAA";
  static constexpr std::size_t kMaxInflatedBytes = std::size_t{256} << 20;

  // Text to blob.
  static std::string CompressString1(std::string_view text);
  // Blob to valid UTF-8; nothing when the blob is damaged or inflates beyond the limit. A field that was
  // never filled reads as the empty text.
  static std::optional<std::string> DecompressString1(std::string_view blob);

  // Bytes to one gzip member and back. Bytes after the member are ignored.
  static std::string Compress(std::string_view bytes);
  static std::optional<std::string> Decompress(std::string_view bytes, std::size_t limit = kMaxInflatedBytes);

  // 32 lower-case hexadecimal digits.
  static std::string GetMD5(std::string_view sDataIn);

  // For screens: when the save blob number `index` is damaged, tells the player and appends "A" to `chch`.
  static void DecompressStringCheck(std::string_view str, int index, std::string& chch);
};

}  // namespace stillpeak
