/*
 * Pays coins with experience, and closes daily tasks, for the ladders and the offline income
 * alike.
 */
#include "combat/payouts.hpp"

#include <utility>

#include "core/number_text.hpp"
#include "core/player.hpp"
#include "inventory/knapsack.hpp"

namespace stillpeak {

std::string PayCoinsAndExp(int lingshi, int exp) {
  const float coinsAdded = Player().AddLingshi(lingshi);
  const float expAdded = Player().AddExp(exp);
  return fmt::format("获得K币*{}，经验*{}", ConvertNum2(coinsAdded), ConvertNum2(expAdded));
}

void FinishDailyTask(bool& open, std::string_view taskName) {
  // Closing the flag in the same step as reading it keeps a second call from paying again.
  if (!std::exchange(open, false)) return;
  Knapsack2::instance->RiChang(fmt::format("完成{}任务，获得1个星辉石，1个神装碎片", taskName));
}

}  // namespace stillpeak
