#pragma once

#include <string>

#include "shell/game.hpp"
#include "shell/node_pool.hpp"

namespace stillpeak {

// The holder of the toasts, which it reuses oldest first.
class ToastTip : public Script {
 public:
  Task ShowToast(std::string info);

 private:
  NodePool list{"Prefab/Toast", 15};
};

}  // namespace stillpeak
