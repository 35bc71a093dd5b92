#pragma once

#include <string>
#include <string_view>

// The ids come from saves and from other players, so an empty or unknown one gives the default picture.
namespace stillpeak {

std::string PictureOr(const std::string& path, const std::string& fallback);

std::string HeadIconPicture(std::string_view id, bool male = true);
std::string HeadFramePicture(std::string_view id);

}  // namespace stillpeak
