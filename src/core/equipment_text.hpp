#pragma once

#include <string>

namespace stillpeak {

class LoadConfig;
struct Equipment2;
struct PlayerCopy;

enum class PiecePlace { Bag, Worn };

// The rich text of the detail panel. A bag piece is compared with the worn one; a worn piece lists its gems.
// `displayOffset` is the account's small addition to shown numbers (LoginRole::lm).
std::string DescribeEquipment(const Equipment2& piece, PiecePlace place, const PlayerCopy& player,
                              const LoadConfig& tables, int displayOffset);

}  // namespace stillpeak
