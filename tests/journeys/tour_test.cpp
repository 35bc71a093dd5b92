// Opens every panel by presses, inspects it on a narrow and on a wide canvas, and leaves it again.
// The route is in tour_route.cpp. With STILLPEAK_SHOTS set, each stop leaves a screenshot.
#include <set>

#include "core/date_time.hpp"
#include "core/equipment_generation.hpp"
#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "engine/inspection.hpp"
#include "events_fixture.hpp"
#include "inventory/rules/divine_outfit.hpp"
#include "tour_route.hpp"

namespace stillpeak {
namespace {

using testing::IsEmpty;
using tour::Expand;
using tour::Stop;

constexpr int kCanvasWidths[] = {820, 720};
constexpr float kLeastControlHeight = 64;
constexpr double kToastSeconds = 2.1;

// The panels that no press opens.
const std::set<std::string> kOffTheRoute = {
    "GoldFinger",                          // a key, in the editor
    "OtherPanel/MartialsoulPanel",         // no item leads to it yet
    "OtherPanel/ErroGame",                 // the server's doing: maintenance,
    "OtherPanel/ErrorBG",                  // a refused login,
    "OtherPanel/ForbidPanel",              // and a character beyond its limits
    "Role/AvtivePanel/LeiJiXiaoFeiPanel",  // asks for a level beyond the last
    "Fight/MiJingPanel/XinMoBattle",       // a row of the menu while the heart demon waits
};

class Tour : public Events {
 protected:
  // Some of everything, so that no list is empty.
  static void Furnish(PlayerCopy& player, Bag& bag, int count) {
    Stock(bag, item_id::kGemConversionCharm, count);  // the route uses the first two props
    Stock(bag, item_id::kRenameCard, count);
    for (const Item2& item : Tables().itemlist) {
      if (!bag.GetBagItem(item.id)) Stock(bag, item.id, count);
    }
    const Forge forge{player, Tables(), Now(), Rng()};
    for (int i = 0; i < 50; ++i)
      bag.equipmentlist.push_back(GenerateDrop(player.lv / 10 * 10, origin::kDrop, forge));
    player.signlist.assign(player.lv / 4, "2025/02/01");
    player.lingshi = 1000LL * count;
  }

  // The longest texts and the largest figures that play can bring.
  static void Exalt(PlayerCopy& player, Bag& bag) {
    Furnish(player, bag, 99'999'999);
    player.lingshi = 987'654'321'098'765;
    player.vip = 8;
    player.pet = {.nick = "九天十地小火龙", .level = Tables().pet.LastIndex() - 1};
    player.QuenchedBody = Tables().qb.LastIndex() - 1;
    player.junxie = Tables().qjx.LastIndex() - 1;
    player.rongyuLV = Tables().qry.LastIndex() - 1;
    player.rongyu = player.loger.dpmScore = player.loger.dpmCurScore = 1'999'999'999;
    player.loger.chibangLV = Tables().chibang.LastIndex() - 1;
    player.qinglong.LV = player.baihu.LV = Tables().qinglong.LastIndex() - 1;
    player.lingshouLV = Tables().towerMonsters.LastIndex() - 1;
    player.copyLV += 390;
    player.bossLV += 390;
    player.jatt.shenxiang = kNiTianAspect;
    player.jatt.jjList.push_back(kEarlyEnlightenmentDone);
    player.shengXiao[0].LV = 1;
    player.strongList.fill(24);
    player.heart.fill(200);
    player.shenZhuang.fill(MakeShengZhuang(kHighestOutfitLevel - 1));
    for (Equipment2& piece : player.equipList) piece.star = piece.IsEmpty() ? 0 : kMaxStars;
  }

  void Walk(const std::string& traveller, const std::vector<Stop>& stops, const std::string& before = "") {
    for (const Stop& stop : stops) {
      const std::string panel = Expand(stop.panel, before, "");
      if (Player().lv < stop.level || !Shown(Expand(stop.open.front(), before, panel))) continue;
      SCOPED_TRACE(traveller + " at " + stop.name);
      for (const std::string& path : stop.open) Press(Expand(path, before, panel));
      if (!Shown(panel)) {
        ADD_FAILURE() << panel << " did not open: " << game().Log().back();
        continue;
      }
      Inspect(traveller + "-" + stop.name, panel);
      Walk(traveller, stop.beyond, panel);
      for (const std::string& path : stop.back) Press(Expand(path, before, panel));
      EXPECT_TRUE(stop.back.empty() || !Shown(panel)) << panel << " did not close";
    }
  }

  void PressSignIn() {
    for (const char* path : {"TopUI/Setting", "SettingPanel/Sign", "SettingPanel/Close"}) Press(path);
  }

  // The week's third phase is over, for the area and for the player.
  void WakeTheRuinLord() {
    PoMieBOSS record = Stored<PoMieBOSS>(PoMieRecord());
    record.player.push_back({.lv = 1000, .id = 77, .nick = "沈听雪", .score = 7'000'000, .round = 300});
    Store(PoMieRecord(), record);
    Run([] { Player().pp.round = 300; });
  }

  std::set<std::string> NeverShown() {
    std::set<std::string> paths;
    for (const Node& panel : engine::Panels(Engine())) {
      if (!shown_.contains(panel.Path())) paths.insert(panel.Path());
    }
    return paths;
  }

 private:
  void Press(const std::string& path) {
    Click(path);
    if (Tips().empty()) return;
    EXPECT_THAT(game().Blemishes(), IsEmpty()) << "in the tip after " << path;
    Dismiss();
  }

  void Inspect(const std::string& name, const std::string& panel) {
    Wait(kToastSeconds);
    Dismiss();
    for (const int width : kCanvasWidths) {
      Run([&] { Engine().SetCanvasWidth(width); });
      Look(fmt::format("{}-{}", width, name));
      EXPECT_THAT(engine::FindAwkwardControls(At(panel), kLeastControlHeight), IsEmpty()) << "at " << width;
    }
    for (const Node& shown : engine::Panels(Engine())) {
      if (shown.IsShown()) shown_.insert(shown.Path());
    }
  }

  std::set<std::string> shown_;
};

TEST_F(Tour, EveryPanelOpensLooksWholeAndClosesAgain) {
  options.time = DateTime(2025, 8, 1, 10).ToUnix();  // a Friday, when the merchant is in
  Start();
  Type("OtherPanel/Account/Account", "traveller");
  Type("OtherPanel/Account/Password", kPassword);
  Walk("new", tour::AccountRoute());
  Close();

  Play();
  Walk("new", tour::GameRoute());

  UseDevice("middle");
  Play(
      210, [](PlayerCopy& player, Bag& bag) { Furnish(player, bag, 30); }, "叶知秋");
  PressSignIn();
  Walk("middle", tour::GameRoute());

  UseDevice("late");
  Play(4000, Exalt, "九天十地独尊者");
  PressSignIn();
  WakeTheRuinLord();
  Walk("late", tour::GameRoute());

  Restart(5 * kDay);  // the gift packs take the merchant's place
  ClearScreen();
  PressSignIn();
  Walk("later", tour::ActivityRoute());

  EXPECT_EQ(NeverShown(), kOffTheRoute);
}

}  // namespace
}  // namespace stillpeak
