/*
 * Builds the display texts of the camp contest, partly in rich-text colour tags: both camps'
 * musters, one fighter's result, the sign-up ranking and the battle log. The functions only read
 * the record and return a string or a Listing of title, rows and footer. In the battle log the
 * record's lines serve twice, as the rows and, through the last but one, as the verdict in the
 * title.
 */
#include <fmt/core.h>

#include "core/number_text.hpp"
#include "events/rules/fengyun.hpp"
#include "net/rules/nick.hpp"

namespace stillpeak {
namespace {

constexpr int kLongestVerdict = 20;

std::string EntryLine(std::string_view leaderTitle, const CampMuster& camp) {
  return fmt::format("{}<color=red>{}</color>带领{}人 共{}战力进入了战场\r\n", leaderTitle,
                     ShownNick(camp.leader->nick), camp.fighters,
                     ConvertEventNum(static_cast<float>(camp.power)));
}

std::string OwnStatus(const FengYunPlayer2* own) {
  if (!own) return "未报名";
  return fmt::format("当前所在阵营为：{}", IsCamp(own->sign) ? CampName(own->sign) : "无");
}

// The line before the winners' names says which camp won.
std::string Verdict(const std::vector<std::string>& log) {
  // size() is unsigned, so the test for fewer than two lines keeps the subtraction from wrapping
  // round. With 5 lines, index 3 is taken.
  return log.size() < 2 ? "" : CutToLength(log[log.size() - 2], kLongestVerdict);
}

}  // namespace

std::string CampsText(const FengYun& record, int roleId) {
  const CampMuster yunLan = Muster(record, kYunLan);
  const CampMuster zhaTian = Muster(record, kZhaTian);
  // EntryLine dereferences the leader, so both camps need one. If either has none, the whole text
  // is empty, the player's own status included.
  if (!yunLan.leader || !zhaTian.leader) return "";
  return EntryLine("炸天帮帮主", zhaTian) + EntryLine("云岚宗宗主", yunLan) +
         OwnStatus(FindEntry(record.player, roleId));
}

std::string FighterText(const FengYunPlayer2& fighter) {
  return fmt::format("{}区 {}\n战斗结束时生命值：{}\n击杀：{}\n阵营：{}", fighter.server,
                     ShownNick(fighter.nick), fighter.ce, fighter.kill, CampName(fighter.sign));
}

Listing SignUpRanking(const FengYun& record, int roleId, const LMNotice& notice) {
  // The value tested is combat power itself, hence the factor 1 where damage lists pass a larger
  // one.
  const auto plausible = [&](const FengYunPlayer2& entry) {
    return IsWithinLimits(entry.lv, entry.ce, 1, notice);
  };
  const auto order = RankedBy(record.player, &FengYunPlayer2::ce, plausible);
  Listing listing;
  for (int place = 0; const FengYunPlayer2* entry : order) {
    listing.rows += RankingRow(++place, entry->server, entry->lv, entry->nick, entry->ce);
    listing.rows += entry->sign == kYunLan ? "<color=green>[云岚宗]</color>" : "[炸天帮]";
  }
  // The title counts the sign-ups in the record, not the entries in the ranking.
  listing.title =
      fmt::format("第 {} 届<color=red>华山论剑</color>已有 {} 名玩家报名", record.lv, record.player.size());
  listing.footer = fmt::format("当前战力排行第<color=red> {} </color>名", PlaceOf(order, roleId));
  return listing;
}

Listing BattleLog(const FengYun& record, std::string_view nick) {
  const std::string shownNick = ShownNick(nick);
  Listing listing;
  // Positions count from 1, so 0 in the footer means that no line holds the player's nick.
  int ownPosition = 0;
  for (int position = 1; const std::string& line : record.log) {
    const bool own = Contains(line, shownNick);
    if (own) ownPosition = position;
    listing.rows += own ? "<color=red>" + line + "</color>" : line;
    ++position;
  }
  listing.title = fmt::format("第 {} 届<color=red>华山论剑</color>共有 {} 名玩家参与战斗{}", record.lv,
                              record.upCount, Verdict(record.log));
  listing.footer = fmt::format("本次战斗出手顺序为第<color=red>{}</color>位", ownPosition);
  return listing;
}

}  // namespace stillpeak
