#pragma once

#include <cstddef>
#include <deque>

#include "engine/node.hpp"

namespace stillpeak {

// Instances of one template, up to a limit; beyond it the oldest is used again.
class NodePool {
 public:
  NodePool(const char* resource, std::size_t limit) : resource_(resource), limit_(limit) {}

  // Gives the instance to use next, as the last child of `holder`.
  engine::Node Next(engine::Node holder) {
    if (nodes_.size() < limit_) return nodes_.emplace_back(holder.Instantiate(resource_));
    const engine::Node oldest = nodes_.front();
    nodes_.pop_front();
    oldest.MoveToFront();
    return nodes_.emplace_back(oldest);
  }

  // Oldest first.
  auto begin() const { return nodes_.begin(); }
  auto end() const { return nodes_.end(); }

 private:
  const char* resource_;
  std::size_t limit_;
  std::deque<engine::Node> nodes_;
};

}  // namespace stillpeak
