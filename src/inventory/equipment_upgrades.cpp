// Star-up, ZhuLing and reforging of the piece on show.

#include "core/equipment_generation.hpp"
#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "inventory/bag_screen.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "inventory/rules/upgrade_terms.hpp"
#include "inventory/rules/wearing.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

constexpr int kStarsFromLevel = 120;
constexpr int kZhuLingFromLevel = 500;

void Refuse(const std::string& reason) {
  ShowTip(reason);
}

// Declared ahead because RaiseStar and OfferStar call each other: a confirmed offer whose price
// has changed leads to a new offer.
void OfferStar(Knapsack2& bag, const Equipment2& piece);

// Carries out a confirmed offer. `cost` is the price the player agreed to, so it is compared with
// the present one before any stone is taken.
void RaiseStar(Knapsack2& bag, const std::string& id, int cost) {
  const std::string shortage = fmt::format("需要消耗 {} 颗升星石提升此装备星级", cost);
  if (Held(item_id::kStarUpStone) < cost) return Refuse(shortage);
  // The worn piece is tried before the bag. Either way the pointer leads to the real entry, so the
  // star is not lost on a copy.
  Equipment2* piece = FindWornPiece(Player(), id);
  if (!piece) piece = bag.FindPiece(id);
  if (!piece) return;
  // Slots from the hidden weapon on are refused. A piece without a slot counts as kSlotCount and
  // so is refused too.
  if (SlotOf(*piece).value_or(kSlotCount) >= slot::kHiddenWeapon) return Refuse("特殊装备暂时不支持升星");
  if (StarCost(*piece) != cost) return OfferStar(bag, *piece);  // another dialog has raised it meanwhile
  // Payment comes after all the other checks, so no refusal above costs a stone.
  if (!PayItem(item_id::kStarUpStone, cost)) return Refuse(shortage);

  piece->AddStar();
  // curE is a separate copy; without this the view would go on drawing the old star count.
  bag.curE = *piece;
  DrawShownPiece(bag);
  SaveLocally();
}

void OfferStar(Knapsack2& bag, const Equipment2& piece) {
  if (Player().lv < kStarsFromLevel) return Refuse("120级开放装备升星");
  // An empty cost covers both a piece at kMaxStars and a star count that has no price; the message
  // tells them apart.
  const std::optional<int> cost = StarCost(piece);
  if (!cost)
    return Refuse(piece.star == kMaxStars ? "星级已经升至最高！" : fmt::format("意外的参数{}", piece.star));
  Confirm(fmt::format(
              "是否消耗 {} 颗升星石提升装备星级，更换装备后，<color=red>星级不会继承也不会返还材料</color>",
              *cost),
          [&bag, id = piece.id, cost] { RaiseStar(bag, id, *cost); });
}

void RaiseZhuLing(Knapsack2& bag) {
  Equipment2* worn = FindWornPiece(Player(), bag.curE.id);
  // A piece that is not worn is priced from curE, so that a shortage can still be reported. It is
  // refused just below, before payment.
  const int cost = ZhuLingCost(worn ? *worn : bag.curE);
  const std::int64_t held = Held(item_id::kZhuLingStone);
  if (held < cost) return Refuse(fmt::format("需要\n<color=red>铸灵石</color>{}/{}", held, cost));
  if (!worn) return Refuse("未知错误，铸灵失败");
  if (worn->zhuling >= kMaxZhuLing) return Refuse("铸灵等级已经达到上限2");
  if (!PayItem(item_id::kZhuLingStone, cost)) return;

  ++worn->zhuling;
  // ZhuLingFunction reads its level and cost from curE, so curE has to be renewed before the panel
  // is drawn again.
  bag.curE = *worn;
  SaveAndUpload();
  bag.ZhuLingFunction();
}

// Why the piece cannot be reforged on these terms, or nothing.
std::optional<std::string> ReforgeRefusal(const Equipment2& piece, const ReforgeTerms& terms) {
  if (piece.quality != kRedQuality) return "红色品质的装备才可以重铸";
  if (piece.level < kReforgesFromLevel) {
    return "400级以上的装备可重铸，重铸后装备的等级会比角色等级高一个等级，"
           "再搭配<color=green>穿戴等级降低的词条</color>可提前穿戴高于自己等级的装备";
  }
  if (Held(item_id::kReforgeStone) < terms.stones) {
    return fmt::format("重铸需要{}个重铸石，装备每100级增加1个消耗", terms.stones);
  }
  // With a lead of 20, say, a player at 450 can reforge a piece of level 470 but not one of 469.
  if (piece.level - terms.lead < Player().lv)
    return fmt::format("被重铸的装备至少要超过角色等级{}级", terms.lead);
  // Rows stand for steps of ten levels, so a target of 455 needs row 45. The slot test also lets
  // Reforge dereference SlotOf(old) without a check.
  if (!SlotOf(piece) || !Tables().equiplist.HasRow(terms.targetLevel / 10)) return "此装备暂时无法重铸";
  return std::nullopt;
}

// `old` is the dialog's own copy, so it can still be read after the piece has left the bag. The
// terms follow the player's level at the time of the answer.
void Reforge(Knapsack2& bag, const Equipment2& old) {
  const ReforgeTerms terms = ReforgeTermsAt(Player().lv, Tables().reforge);
  if (const std::optional<std::string> refusal = ReforgeRefusal(old, terms)) return Refuse(*refusal);
  const Equipment2* entry = bag.FindPiece(old.id);
  // The entry is found before payment, so a piece that has meanwhile gone costs no stones.
  if (!entry || !PayItem(item_id::kReforgeStone, terms.stones)) return;
  bag.TakePiece(*entry);

  Equipment2 piece;
  // Set first, because CreatEquipment generates from the level the piece already has. The slot
  // code then keeps the new piece in the old one's slot.
  piece.level = terms.targetLevel;
  piece.CreatEquipment(origin::kReforge + std::to_string(old.level), SlotCodeOf(*SlotOf(old)));
  // Has to follow CreatEquipment, which replaces the whole piece and would overwrite an earlier
  // digest.
  piece.mde = piece.GetMde();
  bag.equipmentlist.push_back(piece);

  bag.showequip.Hide();
  bag.Redraw();
  ShowTip("重铸成功！" + HelloBmob2::GetQualityColor(old) + "重铸为" + HelloBmob2::GetQualityColor(piece));
  SaveLocally();
}

void OfferReforge(Knapsack2& bag) {
  // The dialog keeps a full copy, since Reforge needs the old piece's level, slot and name after
  // it is gone.
  Confirm(fmt::format("是否要重铸此装备：Lv.{}{}", bag.curE.level, HelloBmob2::GetQualityColor(bag.curE)),
          [&bag, piece = bag.curE] { Reforge(bag, piece); });
}

}  // namespace

void BindEquipmentUpgrades(Knapsack2& bag) {
  bag.showequip.Find("UpStar").OnClick([&bag] { bag.UpStar(); });
  bag.showequip.Find("ZhuLing").OnClick([&bag] { bag.ZhuLingFunction(); });
  bag.showequip.Find("ResetLV").OnClick([&bag] { OfferReforge(bag); });
  At("OtherPanel/ZhuLingFunction/Image/Sure").OnClick([&bag] { RaiseZhuLing(bag); });
}

void Knapsack2::UpStar() {
  OfferStar(*this, curE);
}

// Opens the panel and also redraws it after each raise. At level 1 it shows 10% as the present
// bonus and 20% as the next.
void Knapsack2::ZhuLingFunction() {
  if (Player().lv < kZhuLingFromLevel) return Refuse("500级开启装备铸灵");
  const std::int64_t level = curE.zhuling;
  const Node panel = At("OtherPanel/ZhuLingFunction");
  panel.Find("Image/Title")
      .SetText(fmt::format("装备铸灵             共鸣Lv.{}", Player().GetZhuLingGongMing()));
  panel.Find("Image/Title_1")
      .SetText(fmt::format("铸灵{}级\n<color=green>装备附加词条属性增加{}%</color>", level, level * 10));
  panel.Find("Image/Title_2")
      .SetText(fmt::format("铸灵{}级\n<color=green>装备附加词条属性{}%</color>", level + 1, level * 10 + 10));
  panel.Find("Image/Title_3")
      .SetText(fmt::format(
          "需要<color=red>铸灵石</color>{}/{}\n"
          "<size=26><color=orange>铸灵加成只包含词条中的攻击、防御、生命、力量、体力、耐力、所有属性</color></size>\n"
          "<color=purple>换装备自动继承铸灵等级</color>",
          Held(item_id::kZhuLingStone), ZhuLingCost(curE)));
  panel.Show();
}

}  // namespace stillpeak
