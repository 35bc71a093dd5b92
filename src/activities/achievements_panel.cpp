// The achievements: a menu of categories, and the page of one.
#include <algorithm>

#include "activities/reward_view.hpp"
#include "activities/rules/achievements.hpp"
#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "inventory/items.hpp"
#include "shell/admit.hpp"
#include "shell/head_pictures.hpp"
#include "shell/other_tab.hpp"

namespace stillpeak {
namespace {

// The panel switches between "Menu", with a tally for each category, and "Child", the page of one
// category. A category's button calls its opener, which hands the type to GetConfig; that loads
// the rows into `list`, and NewMethod1 puts the first unclaimed ones into the ten slots. The
// slots' buttons refer to `list` by row number, so the two must be refilled together. A press is
// checked by AchievementRefusal before NewMethod3 pays, records and saves.
constexpr int kSlots = 10;

struct Standing {
  // Comes from IsReached, not from comparing the two numbers below.
  bool pass;
  std::int64_t cur;  // the player's progress
  std::int64_t tar;  // and the target
};

class ChengJiu : public Script {
 public:
  void OnCreate() override;
  // Showing the panel leads back to the menu, even if a category's page was open before.
  void OnShow() override { ShowMenu(); }

  // Opens the page of the category whose type is `index`.
  void GetConfig(const std::string& index);
  // How far the player has come towards row `ri` of `list`.
  Standing NewMethod(int ri, const PlayerCopy& player) const;
  // Fills the page with the first unclaimed rows of `list`.
  void NewMethod1();
  // Pays row `ri` of `list` and takes away the slot of its button `get`.
  void NewMethod3(int ri, Node get) const;

  void NormalLV() { GetConfig("0"); }
  void BOSSLV() { GetConfig("1"); }
  void CopyLV() { GetConfig("2"); }
  void LSTLV() { GetConfig("3"); }
  void CELV() { GetConfig("4"); }
  void KBReduceLV() { GetConfig("5"); }
  void VIPLV() { GetConfig("6"); }
  void SignLV() { GetConfig("7"); }
  void LVLV() { GetConfig("9"); }
  void BattleScoreLV() { GetConfig("10"); }
  void KillMonsterLV() { GetConfig("11"); }

  // Empty until the first GetConfig, and replaced as a whole with each page opened.
  std::vector<ChengJiuItem> list;  // the category on the page

 private:
  static const Table& config() { return Tables().achievements; }
  Node CategoryButton(std::string_view type) const;
  Node Slot(int index) const { return Find(fmt::format("Child/Viewport/Content/SelectMonster_{}", index)); }
  void ShowMenu() const;
  void FillSlot(Node slot, int row);
  void DrawTally() const;
};

const ScriptType<ChengJiu> kAchievementsPanel("ChengJiu");

struct Category {
  const char* type;
  void (ChengJiu::*open)();
};

// The type here picks the menu button and its tally, while the opener passes its own string to
// GetConfig. The two must agree, or a button would open another category's page.
constexpr Category kCategories[] = {
    {"0", &ChengJiu::NormalLV},       {"1", &ChengJiu::BOSSLV},        {"2", &ChengJiu::CopyLV},
    {"3", &ChengJiu::LSTLV},          {"4", &ChengJiu::CELV},          {"5", &ChengJiu::KBReduceLV},
    {"6", &ChengJiu::VIPLV},          {"7", &ChengJiu::SignLV},        {"9", &ChengJiu::LVLV},
    {"10", &ChengJiu::BattleScoreLV}, {"11", &ChengJiu::KillMonsterLV}};

std::int64_t CountClaimed(const std::vector<ChengJiuItem>& rows) {
  return std::ranges::count_if(rows, [](const ChengJiuItem& row) { return IsClaimed(row, Player()); });
}

bool IsClaimable(const ChengJiuItem& row) {
  return IsReached(row, Player()) && !IsClaimed(row, Player());
}

// Type "10" leads to SelectMonster10; the slots of a page have an underscore before their number
// instead.
Node ChengJiu::CategoryButton(std::string_view type) const {
  return Find(fmt::format("Menu/Viewport/Content/SelectMonster{}", type));
}

void ChengJiu::OnCreate() {
  // Capturing `category` by reference is sound because kCategories has static storage and outlives
  // the handlers.
  for (const Category& category : kCategories)
    CategoryButton(category.type).OnClick([this, &category] { (this->*category.open)(); });
  Find("Menu/Viewport/Content/Return").OnClick([] { At("Other").Get<Other2>()->OpenTop("DongFuPanel"); });
  Find("Child/Return").OnClick([this] { ShowMenu(); });
}

// Counts from the tables and the player afresh each time, so claims made on a page show up on
// return. A category is lit as soon as one of its rows can be claimed. The total adds up the
// categories: 3 of 10 and 2 of 5 make 5 of 15.
void ChengJiu::ShowMenu() const {
  std::int64_t claimed = 0;
  std::int64_t total = 0;
  for (const Category& category : kCategories) {
    const std::vector<ChengJiuItem> rows = AchievementsOf(config(), category.type);
    const Node button = CategoryButton(category.type);
    const bool ready = std::ranges::any_of(rows, IsClaimable);
    button.SetSelected(ready);
    button.Find("Ready").SetActive(ready);
    DrawProgress(button, CountClaimed(rows), std::ssize(rows));
    claimed += CountClaimed(rows);
    total += std::ssize(rows);
  }
  DrawProgress(Find("Menu"), claimed, total);
  Find("Menu").Show();
  Find("Child").Hide();
}

// The page's emblem, title and blurb are taken from the category's menu button, so they are kept
// in one place. `list` must be replaced before NewMethod1 fills the slots from it.
void ChengJiu::GetConfig(const std::string& index) {
  list = AchievementsOf(config(), index);
  const Node button = CategoryButton(index);
  Find("Child/Emblem").SetPicture(button.Find("Emblem").Picture());
  Find("Child/Title").SetText(button.Find("Text").Text() + "成就");
  Find("Child/Blurb").SetText(button.Data("blurb"));
  Find("Menu").Hide();
  Find("Child").Show();
  NewMethod1();
}

// `ri` is not checked, so it must be a valid index into `list`.
Standing ChengJiu::NewMethod(int ri, const PlayerCopy& player) const {
  return {IsReached(list[ri], player), AchievementProgress(list[ri], player), list[ri].target};
}

// Claimed rows take up no slot. With 14 rows of which 0 and 2 are claimed, the slots get rows 1
// and 3 to 11, and rows 12 and 13 wait. A slot emptied by a claim is not refilled until the page
// is opened again.
void ChengJiu::NewMethod1() {
  int used = 0;
  for (int row = 0; row < std::ssize(list) && used < kSlots; ++row) {
    if (!IsClaimed(list[row], Player())) FillSlot(Slot(used++), row);
  }
  // Also brings back slots that NewMethod3 hid on an earlier page.
  for (int i = 0; i < kSlots; ++i) Slot(i).SetActive(i < used);
  Slot(0).ScrollToTop();
  DrawTally();
  if (used == 0) ShowTip("此页面的成就都已经领取完毕");
}

void ChengJiu::DrawTally() const {
  const std::int64_t claimed = CountClaimed(list);
  DrawProgress(Find("Child"), claimed, std::ssize(list));
  Find("Child/Empty").SetActive(claimed == std::ssize(list));
}

void ChengJiu::FillSlot(Node slot, int row) {
  const ChengJiuItem& achievement = list[row];
  slot.Find("Text").SetText(
      fmt::format("{}  可获得<color=green>无双潜能丹</color>*{}", achievement.introduce, achievement.count));
  const bool icon = GivesIcon(achievement);
  slot.Find("Image").SetPicture(icon ? HeadIconPicture(achievement.id) : HeadFramePicture(achievement.id));
  // The mark is shown for head frames only, to tell them from icons.
  slot.Find("Image/Kind").SetActive(!icon);
  const Standing standing = NewMethod(row, Player());
  DrawProgress(slot, standing.cur, standing.tar);

  const Node button = slot.Find("Battle");
  for (const Node& lit : {slot, button}) lit.SetSelected(standing.pass);
  // The slot may have been used for a claim before, which left its button disabled.
  button.SetEnabled(true);
  // The button can be pressed even when the target is not reached; the refusal is worked out at
  // the press, from the player's state at that moment. The handler keeps the row number, since a
  // reference into `list` would dangle once another page replaces it.
  button.SetOnClick([this, row, button] {
    if (!Refused(AchievementRefusal(list[row], Player()))) NewMethod3(row, button);
  });
}

// Checks nothing itself, so the caller must have ruled out a refusal. The button is disabled
// first, so the row cannot be claimed twice from it. The item and the record both come before the
// save, which thus holds the two together, and the tally comes after the record because it counts
// claimed rows.
void ChengJiu::NewMethod3(int ri, Node get) const {
  get.SetEnabled(false);
  get.Parent().Hide();
  GiveItem(item_id::kPotentialPill, list[ri].count);
  RecordAchievement(list[ri], Player());
  SaveAndUpload();
  DrawTally();
}

}  // namespace
}  // namespace stillpeak
