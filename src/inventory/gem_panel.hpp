#pragma once

#include "shell/game.hpp"

namespace stillpeak {

struct Item2;

// The nine sockets of the slot whose piece is on show. A `gemindex` counts them from 1.
class GemSet : public Script {
 public:
  void OnCreate() override;
  void OnHide() override;

  // Shows the panel and draws the sockets.
  void Init() const;

 private:
  Node Socket(int gemindex) const;
  Node List() const;
  void DrawSocket(int gemindex) const;

  void ShowSelectGemPanel(int gemindex) const;
  void CloseSelectGem() const;
  // A gem that the socket held goes back to the bag.
  void SetGem(const Item2& gem, int gemindex) const;
  void RemoveGem(int gemindex) const;
  void OneKeySet() const;
  void OneKeyRemove() const;
  void Settle() const;
};

}  // namespace stillpeak
