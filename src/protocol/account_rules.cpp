/*
 * Checks an account name and password against the panel's rules in a fixed order and returns the
 * message of the first one broken.
 */
#include "protocol/account_rules.hpp"

#include <algorithm>

#include "core/text.hpp"

namespace stillpeak {
namespace {

bool IsLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "#" separates the parts of the stored login.
bool IsPasswordCharacter(char c) {
  // The range leaves out spaces, control characters, '~' and every byte of non-ASCII text.
  return c >= '!' && c <= '}' && c != '#' && c != '`';
}

}  // namespace

std::optional<std::string_view> CredentialsFault(std::string_view account, std::string_view password) {
  // Once this has passed, each character is one byte, so size() below counts characters.
  if (!std::ranges::all_of(password, IsPasswordCharacter)) return "密码只能包含大小写字母、数字和常用符号";
  if (password.size() < 6 || password.size() > 20) return "密码长度应在6-20位之间";
  // The name may still hold other scripts here, so its length is not taken in bytes: six Chinese
  // characters are 18 bytes but count as 6.
  const int length = Utf16Length(account);
  if (length < 6 || length > 12) return "账号长度应在6-12位之间";
  if (!std::ranges::all_of(account, IsLetterOrDigit)) return "账号只能包含数字和大小写字母";
  return std::nullopt;
}

}  // namespace stillpeak
