#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "shell/game.hpp"

namespace stillpeak {

// A flip-book: shows the next picture every tenth of a second while its node is shown.
// A layout gives the picture folder as data-frames.
class GifAnimation : public Script {
 public:
  void OnCreate() override;
  void OnShow() override;

  // Plays the pictures of a resource folder, such as "UI/ChiBang/3". Each step advances before it
  // shows, so the first picture on show is the second of the folder.
  void Play(std::string_view folder);

  bool play = true;  // false holds the present frame

 private:
  void Step();

  std::vector<std::string> splist;
  std::size_t num = 0;  // the frame on show
};

}  // namespace stillpeak
