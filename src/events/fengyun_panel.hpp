#pragma once

#include "events/rules/records.hpp"
#include "shell/game.hpp"

namespace stillpeak {

// The panel of the FengYun contest.
class FengYunZBScript : public Script {
 public:
  static FengYunZBScript& Get();

  void OnStart() override;

  // `stored` is the record as the server has it.
  void DrawHead(const FengYun& stored) const;
  void ShowRanking(const FengYun& record) const;
  void ShowBattleLog(const FengYun& record) const;

 private:
  enum class Jump { Top, End, OwnRow };

  void DrawTopThree(const FengYun& record) const;
  void DrawCamps(const FengYun& record, int ownCamp) const;
  // Scrolls the list.
  void SetLog(Jump state) const;
};

}  // namespace stillpeak
