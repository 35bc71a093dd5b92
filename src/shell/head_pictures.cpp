/*
 * Builds picture paths from ids and swaps in a default path when the resources lack the picture.
 */
#include "shell/head_pictures.hpp"

#include "engine/pictures.hpp"
#include "engine/runtime.hpp"
#include "shell/game.hpp"

namespace stillpeak {
namespace {

constexpr std::string_view kMaleIcon = "198";
constexpr std::string_view kFemaleIcon = "197";

// The default path is returned without a check of its own: an unknown id with male false gives
// UI/Icon/HeadIcon/197.
std::string KnownOrDefault(std::string_view folder, std::string_view id, std::string_view defaultId) {
  return PictureOr(fmt::format("{}/{}", folder, id), fmt::format("{}/{}", folder, defaultId));
}

}  // namespace

std::string PictureOr(const std::string& path, const std::string& fallback) {
  return Engine().pictures().Has(path) ? path : fallback;
}

std::string HeadIconPicture(std::string_view id, bool male) {
  return KnownOrDefault("UI/Icon/HeadIcon", id, male ? kMaleIcon : kFemaleIcon);
}

std::string HeadFramePicture(std::string_view id) {
  return KnownOrDefault("UI/Icon/HeadSide", id, "Default");
}

}  // namespace stillpeak
