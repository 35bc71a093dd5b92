/*
 * Pins down the packed text format and the MD5 digest. Text goes through CompressString1 and
 * DecompressString1, which wrap the raw Compress and Decompress in base64. Reading returns an
 * empty result for damaged or oversized input, so callers have to check before using it.
 */
#include "core/blob.hpp"

#include <gtest/gtest.h>

namespace stillpeak {
namespace {

TEST(Blob, HasAFixedForm) {
  EXPECT_EQ(EncryptionCode::CompressString1(""), "H4sIAAAAAAAAAwMAAAAAAAAAAAA=");
  EXPECT_EQ(EncryptionCode::CompressString1("abc"), "H4sIAAAAAAAAA0tMSgYAwkEkNQMAAAA=");
}

TEST(Blob, ReadsBackWhatWasWritten) {
  for (const std::string& text :
       std::vector<std::string>{"", "<color=red>静峰</color>", std::string(200'000, 'x')}) {
    EXPECT_EQ(EncryptionCode::DecompressString1("\n " + EncryptionCode::CompressString1(text) + "\n"), text);
  }
  // A byte that is not valid UTF-8 comes back as the replacement character, so such text does not
  // survive unchanged.
  EXPECT_EQ(EncryptionCode::DecompressString1(EncryptionCode::CompressString1("a\xff")), "a\ufffd");
  // An empty blob counts as empty text, not as damage.
  EXPECT_EQ(EncryptionCode::DecompressString1(""), "");
  // Reading stops at the end of the first stream and ignores what follows.
  EXPECT_EQ(EncryptionCode::Decompress(EncryptionCode::Compress("first") + "trailing"), "first");
}

TEST(Blob, RefusesDamage) {
  for (const char* blob : {
           "not base64!!",
           "H4sIAAAAAAAAA0tMSgYAwkEkNQMAAAA",   // the last character lost
           "H4sIAAAAAAAAA0tMSgYAwkEkNQMA",      // the trailer cut short
           "H4sIAAAAAAAAA0tMSgYAwkElNQMAAAA=",  // a wrong checksum
           "H4sI=AAAAAAAA0tMSgYAwkEkNQMAAAA=",  // padding in the middle
           "eJxLTEoGAAJNASc=",                  // a zlib stream
       }) {
    EXPECT_FALSE(EncryptionCode::DecompressString1(blob)) << blob;
  }
}

TEST(Blob, StopsInflatingAtTheLimit) {
  const std::string member = EncryptionCode::Compress(std::string(100'000, 'x'));
  EXPECT_TRUE(EncryptionCode::Decompress(member, 100'000));
  // The limit applies to the unpacked size and is inclusive.
  EXPECT_FALSE(EncryptionCode::Decompress(member, 99'999));
}

TEST(Digest, IsLowerCaseWithLeadingZeros) {
  // This digest starts with 0, which unpadded hex output would drop.
  EXPECT_EQ(EncryptionCode::GetMD5("a"), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(EncryptionCode::GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
}  // namespace stillpeak
