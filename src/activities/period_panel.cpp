/*
 * Keeps offers that can be taken once a period. A panel adds its rows with `AddOffer` when
 * created, calls `ShowOffers` when shown and `MarkTaken` after a claim. The record is a list of
 * keys that start with the period, so a new period needs no clearing: the old keys no longer
 * match.
 */
#include "activities/period_panel.hpp"

#include <algorithm>

#include "activities/rules/calendar.hpp"
#include "core/date_time.hpp"
#include "core/player.hpp"
#include "core/text.hpp"

namespace stillpeak {

std::string PeriodPanel::GetJson(std::string_view target) {
  return PeriodKey(Now()).append(target);
}

bool PeriodPanel::IsTaken(const std::string& key) {
  return Contains(Player().loger.newActivelist, key);
}

Node PeriodPanel::AddOffer(std::string target, Node::Action take) {
  const Node row = Find(RowName(rowsUsed_++));
  row.OnClick(std::move(take));
  offers_.push_back({row, std::move(target)});
  return row;
}

void PeriodPanel::ShowOffers(const std::string& allTaken) const {
  for (const Offer& offer : offers_) offer.row.SetActive(!IsTaken(GetJson(offer.target)));
  if (ShowIfEmpty()) ShowTip(allTaken);
}

void PeriodPanel::MarkTaken(const std::string& key, const std::string& rowName) const {
  Player().loger.newActivelist.push_back(key);
  Find(rowName).Hide();
  ShowIfEmpty();
}

bool PeriodPanel::ShowIfEmpty() const {
  // Reads the rows' visibility, so they must be shown or hidden first.
  const bool empty = std::ranges::none_of(offers_, &Node::IsActive, &Offer::row);
  Find("Empty").SetActive(empty);
  return empty;
}

}  // namespace stillpeak
