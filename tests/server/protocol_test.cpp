/*
 * Pins down the shared protocol: the exact JSON text of default records, the first fault found in
 * an account and its password, and how upload kinds, storage keys and login records belong
 * together. The tests share no state and need no running server. Most of them walk a table, so a
 * new case is usually one more row.
 */
#include <gmock/gmock.h>

#include "core/json.hpp"
#include "protocol/account_rules.hpp"
#include "protocol/storage_accounts.hpp"

namespace stillpeak {
namespace {

// Whole texts are compared, so renaming or moving a field, or changing a default such as areaId
// 10001, fails here.
TEST(Wire, RecordsKeepTheirKeysOrderAndDefaults) {
  EXPECT_EQ(ToJson(PGData()),
            R"({"code":1,"roleInfo":{"account":"","password":"","roleId":1,"areaId":10001,"nick_name":"",)"
            R"("notice":"","roleType":0,"playerData1":"","playerData2":"","playerData3":"","time":1,)"
            R"("message":"","last_ip":"","ios":""},"message":"1","token":"1","time":1})");
  EXPECT_EQ(ToJson(PGSave()),
            R"({"playerData1":"","playerData2":"","playerData3":"","notice":"","nick_name":"",)"
            R"("version":"","reCloud":"","reward":"","readNum":""})");
  EXPECT_EQ(ToJson(UpRole()), R"({"update":"","account":"1","token":"1"})");
}

// Several rows break more than one rule, which fixes the order of the checks: password symbols
// ("~" is also too short), password length ("_" with "12345"), account length, account letters.
// Lengths count characters, not bytes: "静峰" has 2 characters in 6 bytes and is too short.
TEST(AccountRules, GiveTheFirstBrokenRule) {
  constexpr std::string_view kSymbols = "密码只能包含大小写字母、数字和常用符号";
  constexpr std::string_view kPasswordLength = "密码长度应在6-20位之间";
  constexpr std::string_view kNameLength = "账号长度应在6-12位之间";
  constexpr std::string_view kNameLetters = "账号只能包含数字和大小写字母";
  const struct {
    std::string_view account, password, fault;
  } cases[] = {
      {"abcdef", "123456", ""},
      {"Abcdef123456", "^[!/:@_{|}0123456789", ""},
      {"abcdef", "with blank", kSymbols},
      {"abcdef", "hash#sign", kSymbols},
      {"abcdef", "back`quote", kSymbols},
      {"abcdef", "~", kSymbols},
      {"abcdef", "密码密码密码", kSymbols},
      {"_", "12345", kPasswordLength},
      {"abcdef", "123456789012345678901", kPasswordLength},
      {"abcde", "123456", kNameLength},
      {"abcdefghijklm", "123456", kNameLength},
      {"静峰", "123456", kNameLength},
      {"abc_def", "123456", kNameLetters},
      {"静峰静峰静峰", "123456", kNameLetters},
  };
  for (const auto& [account, password, fault] : cases) {
    EXPECT_EQ(CredentialsFault(account, password).value_or(""), fault) << account << " " << password;
  }
}

TEST(StorageAccounts, UploadKindsNameTheirAccounts) {
  const std::pair<int, std::string_view> cases[] = {
      {0, "own"},
      {2, "own"},
      {10, "TestFile"},
      {11, "PoMieACC1000"},
      {12, "FYZB0001"},
      {13, "LMVNShangChuan"},
      {200, "LMRANK400"},
      {201, "PoMieACC400"},
      {202, "WorldBOSS400"},
      {7, "1"},
      {-1, "1"},
  };
  // Kinds 200 to 202 append the index, so 200 with 400 gives LMRANK400; the unknown kinds 7 and -1
  // fall back to "1".
  for (const auto& [kind, account] : cases) EXPECT_EQ(UploadAccount(kind, 400, "own"), account);
}

// PoMieACC1000 is a key of its own and not PoMie with index 1000. An index with a leading zero, a
// sign, trailing letters or too many digits finds nothing.
TEST(StorageAccounts, AreFoundByTheirExactKeyOnly) {
  EXPECT_EQ(FindStorageAccount("PoMieACC1000"), StorageAccount{Storage::NiHong});
  EXPECT_EQ(FindStorageAccount("PoMieACC100"), (StorageAccount{Storage::PoMie, 100}));
  EXPECT_EQ(FindStorageAccount("WorldBOSS4000"), (StorageAccount{Storage::WorldBoss, 4000}));
  for (const char* key : {"", "LMRANK", "LMRANK0", "LMRANK01", "LMRANK-1", "LMRANK1x", "LMRANK99999999999",
                          "WorldBOSS350", "TestFile1", "lmrank1"}) {
    EXPECT_FALSE(FindStorageAccount(key)) << key;
  }
}

TEST(StorageAccounts, APrefixTakesTheIndexUnlessItIsNotSet) {
  const Settings settings{.rankPasswordPrefix = "prefix"};
  const PlayerData login = StorageAccount{Storage::Rank, 3}.LoginRecord(settings);
  EXPECT_EQ(std::tie(login.account, login.password, login.areaId), std::tuple("LMRANK3", "prefix3", 222));
  // Without a prefix the password is empty rather than a bare "3", which anyone could derive from
  // the account name.
  EXPECT_EQ((StorageAccount{Storage::PoMie, 3}.Password(settings)), "");
}

}  // namespace
}  // namespace stillpeak
