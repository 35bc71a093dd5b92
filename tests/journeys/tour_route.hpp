#pragma once

#include <string>
#include <vector>

namespace stillpeak::tour {

// A screen, the presses that lead to it and away again, and the screens that it leads to.
// In a path, "^" stands for the panel of the stop before and "." for this stop's own.
struct Stop {
  std::string name;  // of its screenshot
  std::string panel;
  std::vector<std::string> open;  // the stop is left out while the first of these is hidden
  std::vector<std::string> back;  // none for a view of the same panel, which the next press replaces
  int level = 1;                  // characters below it are refused, and leave the stop out
  std::vector<Stop> beyond = {};
};

// Puts the two panels in place of "^" and ".".
inline std::string Expand(const std::string& path, const std::string& before, const std::string& own) {
  if (path.starts_with('^')) return before + path.substr(1);
  if (path.starts_with('.')) return own + path.substr(1);
  return path;
}

// From the account panel, and from the Fight tab of a character who has logged in.
std::vector<Stop> AccountRoute();
std::vector<Stop> GameRoute();
// The activities alone, which change with the day of the month.
std::vector<Stop> ActivityRoute();

}  // namespace stillpeak::tour
