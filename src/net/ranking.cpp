/*
 * Shows the shared ranking and enters the player in it. UpdateRank is the way in: it tests level
 * and plausibility, then starts either an upload or a display as a coroutine. Both read the shared
 * list first. The upload changes that record and writes it back, while the display sorts it by the
 * chosen kind and fills a fixed set of rows.
 */
#include <algorithm>

#include "core/load_config.hpp"
#include "core/text.hpp"
#include "net/login_role.hpp"
#include "net/rules/nick.hpp"
#include "net/rules/plausibility.hpp"
#include "net/rules/rank_list.hpp"
#include "net/shared_record.hpp"
#include "shell/device.hpp"
#include "shell/head_pictures.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

constexpr int kRankLevel = 200;
constexpr RequestStyle kRead{.number = 16, .missingRecordNumber = 9};
constexpr RequestStyle kWrite{.number = 15};

Node Panel() {
  return At("OtherPanel/RankingPanel");
}

// Other players wrote the entries, so neither a name nor a picture is taken on trust.
void DrawRow(Node row, int place, const RankData& entry, RankKind kind) {
  row.Find("Level").SetText(std::to_string(place));
  row.Find("Name").SetText(fmt::format("Lv.{}  {}", entry.level, ShownNick(entry.nick)));
  row.Find("Grade").SetText(RankGrade(entry, kind));
  row.Find("Icon").SetPicture(HeadIconPicture(entry.icon));
  // The id is captured by value because `entry` belongs to the list in ShowRanking, which is gone
  // by the time of a click.
  if (HelloBmob2::IsEditorVersion()) row.SetOnClick([id = entry.id] { ToolS::Copy(std::to_string(id)); });
}

void DrawRanking(const RankJson& ranks, RankKind kind) {
  LoginRole& role = *LoginRole::instance;
  const std::vector<const RankData*> order = Ranking(ranks, kind);
  const auto own = std::ranges::find(order, role.pdd.roleId, &RankData::id);
  // Without an own entry this equals the size of the list. No active row has that index, so the
  // loop below marks none: with three entries it is 3, and row 3 is hidden.
  const auto ownIndex = own - order.begin();
  Panel()
      .Find("ShowMy/Text")
      .SetText(own == order.end() ? "当前实力不足以上榜" : fmt::format("当前排名：{}", ownIndex + 1));
  Panel().Find("Empty").SetActive(order.empty());

  role.selectRank.Hide();
  const Node rows = Panel().Find("Scroll View/Viewport/Content");
  for (int i = 0; i < kRankPlaces; ++i) {
    const Node row = rows.Find(fmt::format("RankItem_{}", i));
    row.SetActive(i < std::ssize(order));
    if (!row.IsActive()) continue;
    DrawRow(row, i + 1, *order[i], kind);
    if (i == ownIndex) {
      role.selectRank = row.Find("RankSelect");
      role.selectRank.Show();
    }
  }
  rows.ScrollToTop();
}

TaskOf<std::optional<Shared<RankJson>>> ReadRanks() {
  return ReadShared<RankJson>({Storage::Rank, LoginRole::instance->AreaNumber()}, kRead);
}

Task ShowRanking(RankKind kind) {
  // Remembers the kind asked for last. If Level is asked for and then CE, a late Level reply no
  // longer matches and is dropped.
  RunState<RankKind>() = kind;
  const std::optional<Shared<RankJson>> ranks = co_await ReadRanks();
  const bool stillWanted = RunState<RankKind>() == kind;  // replies may overtake each other
  if (ranks && stillWanted) DrawRanking(ranks->record, kind);
}

Task UploadEntry() {
  std::optional<Shared<RankJson>> ranks = co_await ReadRanks();
  // Without the list nothing is written, so a failed read cannot replace the other players'
  // entries.
  if (!ranks) co_return;
  EnterRankList(ranks->record, RankEntryOf(Player(), LoginRole::instance->pdd.roleId), Player().rankdata);
  // Removal comes after the entry, so it also strikes the entry just made if its id is listed.
  if (HelloBmob2::IsEditorVersion()) RemoveFromRankList(ranks->record, AppSettings().rankModerationList);
  co_await WriteShared(*ranks, kWrite);
}

}  // namespace

void LoginRole::UpdateRank(const std::string& rankType, bool query, bool tip) {
  if (Player().lv < kRankLevel) {
    if (tip) ShowTip("200级开放排行榜");
    // An editor version goes on below the level limit, though it still gets the tip.
    if (!HelloBmob2::IsEditorVersion()) {
      Panel().Hide();
      return;
    }
  }
  if (!IsPlausible(Player(), Notice())) {
    if (tip) ShowTip(Tables().rankRefusalText);
    return;
  }

  if (!query) {
    Start(UploadEntry());
  } else if (const std::optional<RankKind> kind = RankKindNamed(rankType)) {
    Start(ShowRanking(*kind));
  }
}

}  // namespace stillpeak
