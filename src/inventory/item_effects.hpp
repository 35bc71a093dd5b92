#pragma once

#include "core/item.hpp"

namespace stillpeak {

// What one use of an item does to the rest of the stack.
enum class UseOutcome {
  Repeat,      // one piece is used; the next may follow
  OnlyOne,     // one piece is used, however many were asked for
  WholeStack,  // all are used at once
  Kept,        // nothing is used
};

// Gives the effect of one piece of the bag entry `item`. An item without an effect is used up all the same.
UseOutcome ApplyItemEffect(const Item2& item, bool isLastPiece);

}  // namespace stillpeak
