/*
 * Pairs an item's count with a digest of its decimal text; a record still holding kNoDigest passes
 * the check.
 */
#include "core/item.hpp"

#include "core/blob.hpp"

namespace stillpeak {

void Item2::SetCount(std::int64_t value) {
  count = value;
  countCode2 = EncryptionCode::GetMD5(std::to_string(value));
}

bool Item2::CountMatchesDigest() const {
  return countCode2 == kNoDigest || countCode2 == EncryptionCode::GetMD5(std::to_string(count));
}

}  // namespace stillpeak
