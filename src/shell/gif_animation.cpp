/*
 * Steps a node through the pictures of one folder, wrapping at the end. OnShow starts the timer,
 * and Play swaps the list and shows a frame at once.
 */
#include "shell/gif_animation.hpp"

#include "engine/pictures.hpp"
#include "engine/runtime.hpp"

namespace stillpeak {
namespace {

constexpr float kFrameSeconds = 0.1f;

const ScriptType<GifAnimation> kGifAnimation("GifAnimation");

}  // namespace

void GifAnimation::OnCreate() {
  const std::string folder = node().Data("frames");
  // A list set by an earlier Play wins over the layout's folder.
  if (splist.empty() && !folder.empty()) Play(folder);
}

void GifAnimation::OnShow() {
  node().Repeat(kFrameSeconds, kFrameSeconds, [this] {
    if (play) Step();
  });
}

void GifAnimation::Play(std::string_view folder) {
  splist = Engine().pictures().Folder(folder);
  if (splist.empty()) Engine().ReportFault(fmt::format("there are no pictures in \"{}\"", folder));
  num = 0;
  Step();
}

// Advances first, so a new list shows its frames 1, 2, ..., n - 1, 0, 1, ...
void GifAnimation::Step() {
  // Also keeps the modulo below from dividing by zero.
  if (splist.empty()) return;
  num = (num + 1) % splist.size();
  node().SetPicture(splist[num]);
}

}  // namespace stillpeak
