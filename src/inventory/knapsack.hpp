#pragma once

#include <memory>
#include <string>

#include "inventory/rules/bag.hpp"
#include "shell/game.hpp"

namespace stillpeak {

class BagScreen;
class SaveEncoder;

// The bag: its lists, the game's save step, and the screen "Bag" with the two detail panels.
// For paying and rewarding by id, inventory/items.hpp is shorter and lighter.
class Knapsack2 : public Script, public SingleInstance<Knapsack2>, public Bag {
 public:
  Knapsack2();
  ~Knapsack2() override;

  // Items (knapsack.cpp). AddItem consumes when `count` is negative; `item` may be the bag's own entry.
  void AddItem(const Item2& item, int count);
  // Books a gain in the player's log.
  void NewMethod1(const Item2& item, int count);
  void ShopAdd(const Item2& item, int count);
  // Pays a finished daily task.
  void RiChang(const std::string& content);
  // Switches tips, toasts and saving together. A Batch also switches them back.
  void NewMethod(bool state);

  // Saving and loading (saving.cpp).
  void SaveGame(bool cloud);
  void InitEquipmentList();
  void InitItemList();
  // `pas` becomes the stored login, unless it is kKeepLogin.
  void InitNewGame(const std::string& pas);
  static constexpr const char* kKeepLogin = "1";

  // The screen (bag_screen.cpp).
  void Init();
  void OpenBag(const std::string& curSelect);
  void OpenEquipment();
  // Draws the present tab again.
  void Redraw();
  void SelectWuhunPanel(int state);

  // Using items (item_use.cpp, item_packs.cpp).
  void UseProp(const Item2& mmh);
  void AddStrongGift(int lv);
  void AddStrongTGGift(int lv);
  void AddLiHeGift(int lv);
  void AddShengZhuangGift(int lv);
  void AddZhuLingGift(int lv);
  void OpenEquipBOX(const Item2& item);
  void OpenEquipGift(const Item2& item);
  // Explains the privilege that month cards bring.
  void NewMethod2();

  // Recycling in bulk (bag_settings.cpp).
  void SetClearEquipment(int quaIndex, bool ison);
  void Clear(int qua);
  void ClearAllLevel();
  void ClearALLEquip(int lv);

  // The piece on show (equipment_detail.cpp, equipment_upgrades.cpp).
  void EquipPanelIsBody(bool isbody);
  void UseEquipment();
  void SellEquipment();
  void UpStar();
  void ZhuLingFunction();

  bool save = true;  // while false, SaveGame does nothing
  int savetest = 0;  // in the editor, 1 lets the next cloud save upload
  Item2 curItem;     // a copy of the item on show
  Equipment2 curE;   // a copy of the piece on show; actions look the real one up by its id
  Node showitem;
  Node showequip;

 private:
  std::unique_ptr<SaveEncoder> encoder_;
  std::unique_ptr<BagScreen> screen_;
};

}  // namespace stillpeak
