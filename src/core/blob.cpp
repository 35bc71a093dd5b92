/*
 * Packs text into gzip data written as Base64 and unpacks it again, and computes MD5 digests.
 * Packing and digest failures throw, whereas input that cannot be unpacked yields an empty
 * optional, so callers can tell damaged data from a failing library. The zlib streams are released
 * by guards on every way out.
 */
#include "core/blob.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include "core/text.hpp"

namespace stillpeak {
namespace {

// 15 is the largest window, and adding 16 makes zlib use the gzip format instead of its own.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kCompressionLevel = 6;
constexpr int kMemoryLevel = 8;
constexpr int kUnixSystemCode = 3;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

std::string EncodeBase64(std::string_view bytes) {
  // EVP_EncodeBlock also writes a closing zero byte, hence the extra one. Four bytes need 8
  // characters and a buffer of 9, which is then cut to 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view spaced) {
  std::string text(spaced);
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (text.size() % 4 != 0 || text.size() > INT_MAX) return std::nullopt;

  // OpenSSL decodes '=' as zero bits wherever it stands.
  const std::size_t paddingStart = std::min(text.find('='), text.size());
  const std::size_t padding = text.size() - paddingStart;
  // Everything from the first '=' on counts as padding, so "ab=c" is refused for its last
  // character and "a===" for its length.
  if (padding > 2 || (padding == 2 && text.back() != '=')) return std::nullopt;

  std::string bytes(text.size() / 4 * 3, '\0');
  const int size = EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size()));
  // OpenSSL returns -1 for a bad character and otherwise counts the padding as bytes. "QQ=="
  // decodes to 3 bytes, and the resize below leaves 1.
  if (size != std::ssize(bytes)) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace

std::string EncryptionCode::CompressString1(std::string_view text) {
  return EncodeBase64(Compress(text));
}

std::optional<std::string> EncryptionCode::DecompressString1(std::string_view blob) {
  // An empty blob means empty text and not a failure; Decompress would reject it, as it holds no
  // gzip data.
  if (blob.empty()) return "";
  const auto member = DecodeBase64(blob);
  if (!member) return std::nullopt;
  auto bytes = Decompress(*member);
  if (!bytes) return std::nullopt;
  return ToValidUtf8(std::move(*bytes));
}

std::string EncryptionCode::Compress(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, kCompressionLevel, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const std::unique_ptr<z_stream, decltype(&deflateEnd)> cleanUp(&stream, deflateEnd);
  gz_header header{.os = kUnixSystemCode};
  // Must come after the init and before the first deflate. The stream keeps a pointer to the
  // header, which therefore has to live until the data is written.
  deflateSetHeader(&stream, &header);

  // Asked after the header is set, so the bound covers it and a single call with Z_FINISH can
  // complete the output.
  std::string member(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = Bytes(bytes);
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = WritableBytes(member);
  stream.avail_out = static_cast<uInt>(member.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("compression failed");
  member.resize(stream.total_out);
  return member;
}

std::optional<std::string> EncryptionCode::Decompress(std::string_view bytes, std::size_t limit) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, inflateEnd);
  stream.next_in = Bytes(bytes);
  stream.avail_in = static_cast<uInt>(bytes.size());

  std::string inflated;
  std::string chunk(std::size_t{32} << 10, '\0');
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = WritableBytes(chunk);
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    // Input that ends early makes inflate report a buffer error, which ends the loop here. The
    // limit is checked before the chunk is appended, so the result never exceeds it, however far
    // the data would expand.
    if ((status != Z_OK && status != Z_STREAM_END) || stream.total_out > limit) return std::nullopt;
    inflated.append(chunk, 0, chunk.size() - stream.avail_out);
  }
  return inflated;
}

std::string EncryptionCode::GetMD5(std::string_view sDataIn) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(sDataIn.data(), sDataIn.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  // The format applies to each byte, giving 32 lowercase digits; the byte 10 becomes "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace stillpeak
