#pragma once

#include <deque>
#include <string>

#include "shell/game.hpp"

namespace stillpeak {

// The holder of the toasts, which it reuses oldest first.
class ToastTip : public Script {
 public:
  Task ShowToast(std::string info);

 private:
  std::deque<Node> list;
};

}  // namespace stillpeak
