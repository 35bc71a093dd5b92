/*
 * Checks, formats and scales the numbers of the event entries.
 */
#include "events/rules/entries.hpp"

#include <fmt/core.h>

#include "core/number_text.hpp"
#include "net/rules/nick.hpp"
#include "net/rules/plausibility.hpp"
#include "protocol/notice.hpp"

namespace stillpeak {

bool IsWithinLimits(int level, std::int64_t amount, std::int64_t perPower, const LMNotice& notice) {
  // The product saturates, so a huge limit cannot wrap into a small one: maxce 1000 with perPower
  // 5 allows amounts up to 5000.
  return amount >= 0 && KeepsTo(level, notice.maxlv) &&
         KeepsTo(amount, SaturatingMul(notice.maxce, perPower));
}

std::string RankingRow(int place, int areaNumber, int level, std::string_view nick, std::int64_t amount) {
  return fmt::format(
      "\n第{0}名 <color=red>{1}区 </color>Lv.{2} <color=purple>{3}</color><color=red>{4}</color>", place,
      areaNumber, level, ShownNick(nick), ConvertEventNum(static_cast<float>(amount)));
}

float ShareOf(std::int64_t part, std::int64_t whole) {
  // The share is not capped: 450 of 300 gives 1.5.
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

}  // namespace stillpeak
