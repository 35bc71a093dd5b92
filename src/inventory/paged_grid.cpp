/*
 * Turns pages of 42 cells over a list and draws the one in view.
 */
#include "inventory/paged_grid.hpp"

namespace stillpeak {

void PagedGrid::NextPage(std::size_t listSize) {
  // A list of 42 stays on page 1; with 43, start_ moves to 42.
  if (start_ + maxBP >= listSize) return ShowToast("已经是最后一页了");
  start_ += maxBP;
}

void PagedGrid::PreviousPage() {
  // start_ is unsigned, so subtracting below 0 would wrap.
  if (start_ < maxBP) return ShowToast("已经是第一页了");
  start_ -= maxBP;
}

void PagedGrid::Fill(Node panel, std::size_t listSize,
                     const std::function<void(Node, std::size_t)>& draw) const {
  std::size_t index = start_;
  for (const Node& cell : panel.Find("PropGroup").Children()) {
    if (index < listSize) {
      draw(cell, index++);
    } else {
      cell.Hide();
    }
  }
  panel.Find("Empty").SetActive(start_ >= listSize);
  panel.Find("Page").SetText(fmt::format("{}页", start_ / maxBP + 1));
}

}  // namespace stillpeak
