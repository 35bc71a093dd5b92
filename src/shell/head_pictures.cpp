#include "shell/head_pictures.hpp"

#include "engine/pictures.hpp"
#include "engine/runtime.hpp"
#include "shell/game.hpp"

namespace stillpeak {
namespace {

constexpr std::string_view kMaleIcon = "198";
constexpr std::string_view kFemaleIcon = "197";

std::string KnownOrDefault(std::string_view folder, std::string_view id, std::string_view defaultId) {
  auto path = fmt::format("{}/{}", folder, id);
  return Engine().pictures().Has(path) ? path : fmt::format("{}/{}", folder, defaultId);
}

}  // namespace

std::string HeadIconPicture(std::string_view id, bool male) {
  return KnownOrDefault("UI/Icon/HeadIcon", id, male ? kMaleIcon : kFemaleIcon);
}

std::string HeadFramePicture(std::string_view id) {
  return KnownOrDefault("UI/Icon/HeadSide", id, "Default");
}

}  // namespace stillpeak
