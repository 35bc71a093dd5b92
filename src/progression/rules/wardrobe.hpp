#pragma once

#include <string>
#include <string_view>
#include <vector>

// Head icons, head frames and character models.
namespace stillpeak {

class Table;
struct LogSetting2;

inline constexpr int kModelTopLevel = 100;
inline constexpr int kVipModel = 9;  // the gift of the top VIP level

// The chosen model; a newcomer's stands in for one that this version lacks.
std::string ModelOnShow(const LogSetting2& log);
// The name of the model with this index into LogSetting2::modelLv3.
std::string_view ModelNick(int index);
// Fashion shards that buy the model; 0 for one that cannot be bought.
int ModelPrice(int index);
// Fashion shards for the step from this level to the next.
int ModelLevelCost(int level);

// Moves the icons that earlier versions filed as frames, and drops repeats from both lists.
void RepairHeadLists(LogSetting2& log);
// By value; ids that are no number keep their order at the end.
void SortHeadIds(std::vector<std::string>& ids);
// The owned frames that the achievement table marks as shown, sorted.
std::vector<std::string> ListedFrames(const LogSetting2& log, const Table& achievements);

}  // namespace stillpeak
