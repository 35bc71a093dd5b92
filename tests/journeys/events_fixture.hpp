#pragma once

#include "core/json.hpp"
#include "events/rules/records.hpp"
#include "inventory/items.hpp"
#include "net/login_role.hpp"
#include "server/built_in_server.hpp"
#include "support/journey.hpp"

namespace stillpeak {

// Journeys through the online events. They start on a Monday at 10:00.
class Events : public Journey {
 protected:
  inline static const std::string kMenu = "Fight/MiJingPanel/";
  inline static const std::string kIsland = kMenu + "JapanCopyPanel/";
  inline static const std::string kWorld = kMenu + "TheWorldPanel/";
  inline static const std::string kContest = kMenu + "FengYunZBPanel/";
  inline static const std::string kPoMie = kMenu + "PoMiePanel/";
  inline static const std::string kLists = kPoMie + "MonsterList/Viewport/Content/";
  inline static const std::string kRuinLord = kPoMie + "MonsterList/WorldBOSS/";
  static constexpr StorageAccount kIslandRecord{Storage::NiHong};
  static constexpr StorageAccount kWorldRecord{Storage::WorldBoss, 300};
  static constexpr StorageAccount kContestRecord{Storage::FengYun};

  // A character of the first world-boss bracket, with sign-ins enough for every event, in the menu.
  void PlayVeteran(const std::string& nick = "云无心", int level = 320) {
    Play(
        level, [](PlayerCopy& player, Bag&) { player.signlist.assign(11, "2025/02/01"); }, nick);
    OpenMenu();
  }
  void OpenMenu() { Click("Fight/TopFunction/MiJing"); }
  void Enter(const std::string& tile) { Click(kMenu + tile + "/Battle"); }
  void LeaveFight() { Click("Fight/Fighting/Exit"); }

  void SignIn() {
    Click("TopUI/Setting");
    Click("SettingPanel/Sign");
    Dismiss();
    Click("SettingPanel/Close");
  }

  // On the PoMie panel: sweeps a hundred of a row's monsters.
  void Sweep(int row) {
    Click(kLists + fmt::format("Monster_{}/AttackDouble", row));
    Accept("是否扫荡100次");
    ExpectTip("完毕，获得战功");
  }

  static StorageAccount PoMieRecord() { return {Storage::PoMie, LoginRole::instance->AreaNumber()}; }
  static int RoleId() { return LoginRole::instance->pdd.roleId; }

  template <class Record>
  Record Stored(const StorageAccount& account) {
    return FromJson<Record>(game().Server().Admin().ReadRecord(account)).value();
  }
  template <class Record>
  void Store(const StorageAccount& account, const Record& record) {
    game().Server().Admin().ReplaceRecord(account, ToJson(record));
  }

  // Answers the requests to an endpoint in the server's place; an empty endpoint ends that.
  void Answer(std::string endpoint, engine::HttpReply reply = {}) {
    game().Intercept([=](const engine::HttpRequest& request) -> std::optional<engine::HttpReply> {
      if (endpoint.empty() || !request.url.ends_with(endpoint)) return std::nullopt;
      return reply;
    });
  }
};

}  // namespace stillpeak
