#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/game.hpp"

namespace stillpeak {

// A page of offers, "Item_0" onwards, that can each be taken once in a third of a month.
class PeriodPanel : public Script {
 public:
  // The key under which the offer `target` is recorded in the present period.
  static std::string GetJson(std::string_view target);

 protected:
  static bool IsTaken(const std::string& key);
  static std::string RowName(int index) { return fmt::format("Item_{}", index); }

  // Makes the next row a button for the offer `target`, and gives it.
  Node AddOffer(std::string target, Node::Action take);
  // Passes over the next row, which stays hidden.
  void SkipRow() { ++rowsUsed_; }
  // Shows the offers that are left. When none is, says `allTaken`.
  void ShowOffers(const std::string& allTaken) const;
  // Records the key and takes the row away.
  void MarkTaken(const std::string& key, const std::string& rowName) const;

 private:
  struct Offer {
    Node row;
    std::string target;
  };

  bool ShowIfEmpty() const;

  std::vector<Offer> offers_;
  int rowsUsed_ = 0;
};

}  // namespace stillpeak
