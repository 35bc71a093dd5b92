/*
 * Signs players up to a camp and pays them after the battle. SignFengYun2 adds an entry and gives
 * its camp, which NoteSignUp stores in the player's own history. PaySeasonReward later searches
 * that history and the battle log, so both must keep their exact text forms, and pays by the
 * result.
 */
#include "events/rules/fengyun.hpp"

#include <ranges>

#include <fmt/core.h>

#include "core/player.hpp"
#include "net/rules/nick.hpp"
#include "net/rules/plausibility.hpp"
#include "protocol/account_rules.hpp"

namespace stillpeak {
namespace {

constexpr std::size_t kEntriesPlacedAtRandom = 5;
constexpr int kWinnersHonour = 500;
constexpr int kLosersHonour = 300;
constexpr int kTopThreeHonour = 300;

// The closing dash keeps the key of season 1 from being a prefix of that of season 12.
std::string SeasonKey(int season) {
  return fmt::format("-{}-", season);
}

// The log writes every fighter's name between two tags, or between ">" and "<".
bool FoughtInLastBattle(const FengYun& record, std::string_view nick) {
  // The marks on both sides stop a short name from matching inside a longer one.
  const std::string mark = ">" + ShownNick(nick) + "<";
  return std::ranges::any_of(record.log, [&](const std::string& line) { return Contains(line, mark); });
}

int CampInSeason(const FengYunLocalPlayer2& history, const std::string& key) {
  for (const std::string& entry : history.joinInfo | std::views::reverse) {
    // The newest entry counts: with the key "-12-", "-12-2" gives camp 2. A rest that is no number
    // gives 0.
    if (entry.starts_with(key)) return ParseInt(entry.substr(key.size())).value_or(0);
  }
  return 0;
}

void PayHonour(PlayerCopy& player, int honour) {
  AddTo(player.ff.score, honour);
  AddTo(player.rongyu, honour);
}

std::string PayTopThree(PlayerCopy& player, int roleId, const FengYun& record) {
  for (const FengYunPlayer2* best : {&record.first, &record.second, &record.third}) {
    if (best->id != roleId) continue;
    PayHonour(player, kTopThreeHonour);
    AddTo(player.ff.mvp, 1);
    return fmt::format("\n恭喜你获得本次华山论剑的MVP，共击杀{}，额外获得{}荣誉值", best->kill,
                       kTopThreeHonour);
  }
  return "";
}

}  // namespace

CampMuster Muster(const FengYun& record, int camp) {
  CampMuster muster;
  for (const FengYunPlayer2& entry : record.player) {
    if (entry.sign != camp) continue;
    ++muster.fighters;
    muster.power += std::max(entry.ce, 0);
    // Equal strength keeps the earlier entry. The pointer may go stale once record.player grows.
    if (!muster.leader || entry.ce > muster.leader->ce) muster.leader = &entry;
  }
  return muster;
}

int OwnCamp(const FengYun& record, int roleId) {
  for (const FengYunPlayer2& entry : record.player | std::views::reverse) {
    if (entry.id == roleId) return IsCamp(entry.sign) ? entry.sign : 0;
  }
  return 0;
}

int SignFengYun2(FengYun& pb, const Participant& who, const PlayerCopy& player, Random& random) {
  const int weaker = Muster(pb, kYunLan).power < Muster(pb, kZhaTian).power ? kYunLan : kZhaTian;
  // The first five sign-ups are random; from the sixth on, 900 against 1000 sends the player to
  // the 900 side, and equal power to kZhaTian.
  const int camp = pb.player.size() < kEntriesPlacedAtRandom ? random.Int(kYunLan, kZhaTian + 1) : weaker;
  pb.player.push_back({.lv = who.level,
                       .id = who.roleId,
                       .ce = ToInt(player.CE3),
                       .nick = who.nick,
                       .server = SaturatingSub(who.areaId, kAreaIdBase),
                       .sign = camp,
                       .icon = player.loger.headIcon});
  return camp;
}

void NoteSignUp(FengYunLocalPlayer2& history, int season, int camp) {
  history.join.push_back(SeasonKey(season));
  history.joinInfo.push_back(SeasonKey(season) + std::to_string(camp));
  history.sign = camp;
}

std::string PaySeasonReward(PlayerCopy& player, int roleId, const FengYun& record, const LMNotice& notice) {
  // The battle has already raised `lv`, so the season it fought is one lower.
  const std::string key = SeasonKey(SaturatingSub(record.lv, 1));
  if (!FoughtInLastBattle(record, player.nick)) return "无法领取奖励\n你没有参与上一次的战斗";
  if (player.ff.getReward == key) return "你已经领取过本次奖励了";
  if (!IsPlausible(player, notice)) return "意外的错误，无法领取奖励";

  const int camp = CampInSeason(player.ff, key);
  const bool won = camp == record.win;
  const int honour = won ? kWinnersHonour : kLosersHonour;
  PayHonour(player, honour);
  player.ff.list.push_back(won ? 1 : 0);
  // Once this is set, a second call for the same season stops at the check above.
  player.ff.getReward = key;
  // PayTopThree pays as well as giving text, so the call must stay: a winner among the top three
  // gets 500 + 300 = 800.
  return fmt::format("本次华山论剑中你所在的【{}】{}，获得{}荣誉值{}", CampName(camp),
                     won ? "获得最终<color=red>胜利</color>" : "未取得<color=blue>胜利</color>", honour,
                     PayTopThree(player, roleId, record));
}

}  // namespace stillpeak
