#pragma once

#include <span>
#include <string>

#include "core/table_rows.hpp"
#include "shell/game.hpp"

namespace stillpeak {

// The realm panel: the ladder of cultivation, with its two enlightenment paths and the god aspects.
class RoleJingJie : public Script, public SingleInstance<RoleJingJie> {
 public:
  // Each is null when the table has no such row.
  struct Rungs {
    const JingJie* jj;
    const JingJie* next;
  };

  // The ladder (realm_panel.cpp).
  void Init();
  void OnCreate() override;
  void OnShow() override;
  const JingJie* GetCurJJ() const;
  // The player's realm and the one above it.
  Rungs NewMethod(const PlayerCopy& player) const;
  static void AddPoint(int point);
  // The breakthrough.
  void TuPo();

 private:
  void Refresh();
  void WriteBonuses(const JingJie& shown, Rungs rungs) const;
  void RefreshTitles();
  void OfferDuel();
  void PassHeartDemon();

  // The paths and the aspects (realm_paths.cpp).
  void BindPaths();
  void ChooseEnlightenment();
  // One step paid with the pill `nid`: into the realm `next`, or past it in the late enlightenment.
  void TuPoNeiLi(const JingJie& next, const std::string& nid);
  // The ten pillars: on the enlighten-first path, in the late enlightenment, and once all are lit.
  void NewMethod1(const PlayerCopy& player, const JingJie& jj);
  void NewMethod2();
  void ShowEnlightened();
  void ShowPillars(const JingJie& row, int litUpTo) const;
  void OfferShunTian();
  void ShowAspect() const;
  void TurnNiTian();
  // The level rushes of the level-first path and of the ShunTian aspect.
  void WuShenLVUP();
  void ShunTianLVUP();
  Task RushPastInnerPower();
  Task RushAsChosenOne();
  static bool Rushing();

  std::span<const JingJie> jinglist;
};

}  // namespace stillpeak
