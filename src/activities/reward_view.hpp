#pragma once

#include <cstdint>
#include <string_view>

#include "shell/game.hpp"

// What the reward pages draw alike.
namespace stillpeak {

// Fills the "Progress" below `owner`, made from the layout activities/progress.
void DrawProgress(Node owner, std::int64_t reached, std::int64_t target);

enum class Claim { Locked, Ready, Done };

// Lights a row that is ready, and writes the state on its claim button at `path`.
void DrawClaim(Node row, std::string_view path, Claim state);

}  // namespace stillpeak
