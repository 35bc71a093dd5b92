/*
 * Describes for each event which stored record it uses and how its requests report trouble, in
 * links that Download and Upload take.
 */
#include "events/exchange.hpp"

#include "core/player.hpp"
#include "net/login_role.hpp"

namespace stillpeak {
namespace {

// The header of every blob holds "AAA".
constexpr RequestStyle kBlobDisplay{
    .tipTransportError = true, .shortReplyTip = "世界BOSS系统异常，请联系群主解决2", .requiredText = "AAA"};

}  // namespace

EventLink NiHongLink() {
  return {.account = {Storage::NiHong},
          .display = {.tipTransportError = true, .shortReplyTip = "泥洪系统异常，请联系群主解决2"}};
}

EventLink WorldBossLink(int bracket) {
  return {.account = {Storage::WorldBoss, bracket}, .display = kBlobDisplay};
}

EventLink FengYunLink() {
  return {.account = {Storage::FengYun}, .display = kBlobDisplay};
}

EventLink PoMieLink() {
  // The area number selects the record. Setting read and write here replaces EventLink's defaults
  // as a whole, so fields left out, such as tipTransportError, fall back to RequestStyle's own
  // defaults.
  return {.account = {Storage::PoMie, LoginRole::instance->AreaNumber()},
          .display = {.number = 19, .shortReplyTip = "破灭系统异常，请联系群主解决2"},
          .read = {.number = 21, .missingRecordNumber = 9},
          .write = {.number = 20}};
}

Participant Myself() {
  const PlayerData& account = LoginRole::instance->pdd;
  // The ids come from the login account, level and nick from the running player.
  return {.roleId = account.roleId, .areaId = account.areaId, .level = Player().lv, .nick = Player().nick};
}

}  // namespace stillpeak
