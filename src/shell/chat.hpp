#pragma once

#include <string>
#include <vector>

#include "shell/game.hpp"
#include "shell/node_pool.hpp"

namespace stillpeak {

// A log on a scroll view that keeps its newest hundred rows and follows the last.
class Chat : public Script {
 public:
  void AddChat(const std::string& info);
  // Oldest first.
  std::vector<std::string> Rows() const;

 private:
  NodePool list{"Prefab/ChatItem", 100};
  Node ljt;  // the rows' container
};

}  // namespace stillpeak
