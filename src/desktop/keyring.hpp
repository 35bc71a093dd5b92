#pragma once

#include <optional>
#include <string>

// The desktop's secret service. Both calls fail quietly where none runs.
namespace stillpeak::desktop {

std::optional<std::string> ReadFromKeyring(const std::string& name);
[[nodiscard]] bool WriteToKeyring(const std::string& name, const std::string& secret);

}  // namespace stillpeak::desktop
