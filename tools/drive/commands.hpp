#pragma once

#include <string>

#include "drive/driver.hpp"

namespace stillpeak {

// Carries out one line, such as `type "Login/Account" "云"`, and gives the answer as one line of JSON.
// A quoted argument is a JSON string.
std::string AnswerCommand(Driver& driver, const std::string& line);

// One line for each command.
std::string CommandHelp();

}  // namespace stillpeak
