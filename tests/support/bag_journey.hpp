#pragma once

#include <string>

#include "core/equipment_generation.hpp"
#include "core/item_ids.hpp"
#include "core/random.hpp"
#include "support/journey.hpp"
#include "support/tables.hpp"

namespace stillpeak {

// A journey that finds things in the grids of the bag and the shop.
class BagJourney : public Journey {
 protected:
  // Adds a sword to the bag.
  static Equipment2& AddSword(PlayerCopy& player, Bag& bag, int level, int quality = kRedQuality) {
    Random random(bag.equipmentlist.size());
    const Forge forge{player, ShippedTables(), DateTime(2025, 1, 1), random};
    Equipment2& piece =
        bag.equipmentlist.emplace_back(GenerateAimed(level, "", SlotCodeOf(slot::kSword), forge));
    piece.quality = quality;
    return piece;
  }

  void OpenBag(const std::string& tab) {
    Click("DownFunction/Bag");
    Click("Bag/TopFunction/" + tab);
  }

  static std::string Cell(int index, const std::string& panel = "Bag") {
    return panel + "/PropGroup/Image_" + std::to_string(index);
  }

  int CellsShown(const std::string& panel = "Bag") {
    int cells = 0;
    while (cells < 42 && Shown(Cell(cells, panel))) ++cells;
    return cells;
  }

  // Presses the cell of the item with exactly this name.
  void Pick(const std::string& name, const std::string& panel = "Bag") {
    for (int cell = 0, cells = CellsShown(panel); cell < cells; ++cell) {
      if (Text(Cell(cell, panel) + "/Nick").find(">" + name + "<") != std::string::npos) {
        return Click(Cell(cell, panel) + "/Icon");
      }
    }
    FAIL() << name << " is not on this page";
  }

  static std::int64_t Count(const std::string& id) { return LiveBag().CountOf(id); }
};

}  // namespace stillpeak
