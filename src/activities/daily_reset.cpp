// A game day begins with the sign-in, not at midnight.

#include "core/date_time.hpp"
#include "core/new_day.hpp"
#include "core/player.hpp"
#include "inventory/knapsack.hpp"
#include "shell/game.hpp"

namespace stillpeak {

void PlayerCopy::Reset(int lcc, int slingshi) {
  GetRankReward(rankdata.level, "等级排行榜");
  GetRankReward(rankdata.ce, "战力排行榜");
  GetRankReward(rankdata.lst, "灵兽塔排行榜");
  StartNewDay(*this, Now(), lcc, slingshi);
  Knapsack2::instance->RiChang("完成签到任务，获得1个星辉石，1个神装碎片");
}

void PlayerCopy::GetRankReward(std::int64_t localrank, const std::string& typeStr) {
  ShowToast(PayRankHonour(*this, localrank, typeStr));
}

}  // namespace stillpeak
