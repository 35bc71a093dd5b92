#pragma once

#include <cstddef>
#include <functional>

#include "shell/game.hpp"

namespace stillpeak {

// A window of one page over a list, drawn into the cells of inventory/paged_grid.xml. The window moves
// only when the player turns it, so it can lie past the end of a list that has shrunk.
class PagedGrid {
 public:
  static constexpr std::size_t maxBP = 42;  // cells of a page

  // At either end these stay put and say so.
  void NextPage(std::size_t listSize);
  void PreviousPage();

  // Calls `draw` for each entry in the window and hides the other cells. `panel` holds the grid.
  void Fill(Node panel, std::size_t listSize,
            const std::function<void(Node cell, std::size_t index)>& draw) const;

 private:
  std::size_t start_ = 0;
};

}  // namespace stillpeak
