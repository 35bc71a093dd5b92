/*
 * Shows the FengYun contest and turns its buttons into requests. A click starts GetFengYunZB,
 * which downloads the record and calls back into DrawHead, ShowRanking or ShowBattleLog with it.
 * The panel keeps no copy of the record, so each drawing method works from its argument. Both
 * lists share one page, and the jump buttons read their target row from the footer text on that
 * page.
 */
#include "events/fengyun_panel.hpp"

#include "events/event_panel.hpp"
#include "events/exchange.hpp"
#include "events/new_active_copy.hpp"
#include "events/rules/fengyun.hpp"
#include "net/login_role.hpp"
#include "net/rules/nick.hpp"
#include "shell/admit.hpp"
#include "shell/head_pictures.hpp"

namespace stillpeak {
namespace {

const ScriptType<FengYunZBScript> kFengYunZBScript("FengYunZBScript");

constexpr engine::Color kVacantTint{70, 84, 104, 255};

// Each button and what follows its download. GetReward draws nothing, yet its request still
// downloads the record and can start a battle that is due.
constexpr std::pair<const char*, FengYunState> kRequests[] = {{"BattleMore", FengYunState::Log},
                                                              {"RankIndex", FengYunState::Ranking},
                                                              {"Sign", FengYunState::SignUp},
                                                              {"GetReward", FengYunState::Nothing}};

// Only a sign-up before the battle hour makes a season ready, so a later one has to wait for the next day.
std::string NextStep(const FengYun& stored, int ownCamp) {
  // The same hour test as in SignUp, so the advice agrees with what a click would do.
  const bool early = Now().Hour() < kBattleHour;
  if (ownCamp == 0) return early ? "现在报名，今日18:00开战" : "今日战事已歇，现在报名可参加下一场";
  const std::string joined = fmt::format("你已加入<color=yellow>{}</color>，", CampName(ownCamp));
  if (stored.reset) return joined + "18:00之后来看战况";
  return joined + (early ? "确认出战后今日18:00开战" : "请在明日18:00前确认出战");
}

// The number between a text's first tag and the next.
std::optional<int> TaggedNumber(std::string_view text) {
  // "<b>12</b>" gives 12: the text up to the first '>' is dropped and the rest is cut at the next
  // '<'. Without a '>' there is no number.
  const std::size_t tagEnd = text.find('>');
  if (tagEnd == std::string_view::npos) return std::nullopt;
  text.remove_prefix(tagEnd + 1);
  return ParseInt(text.substr(0, text.find('<')));
}

}  // namespace

FengYunZBScript& FengYunZBScript::Get() {
  return *InRealmMenu("FengYunZBPanel").Get<FengYunZBScript>();
}

void FengYunZBScript::OnStart() {
  for (const auto& [button, state] : kRequests) {
    Find(button).OnClick(
        [state = state] { NewActiveCopy::instance->Start(NewActiveCopy::instance->GetFengYunZB(state)); });
  }
  const Node list = Find("RankPanel/RankPanel/Viewport");
  list.Find("Up").OnClick([this] { SetLog(Jump::Top); });
  list.Find("Down").OnClick([this] { SetLog(Jump::End); });
  list.Find("Fly").OnClick([this] { SetLog(Jump::OwnRow); });
}

void FengYunZBScript::DrawHead(const FengYun& stored) const {
  const int roleId = Myself().roleId;
  const int ownCamp = OwnCamp(stored, roleId);
  DrawTopThree(stored);
  DrawCamps(stored, ownCamp);
  const std::string camps = CampsText(stored, roleId);
  Find("CurGroup").SetText(camps);
  // The waiting notice takes the place of an empty camps text.
  Find("Waiting").SetActive(camps.empty());
  Find("Introduce_1")
      .SetText(fmt::format("<color=yellow><size=33>Lumarvane</size></color>第{}届"
                           "<color=orange><size=33>华山论剑</size></color>火热报名中......",
                           SaturatingAdd(stored.lv, 1)));
  Find("State").SetText(NextStep(stored, ownCamp));
  // Mirrors the condition under which SignUp makes a season ready. A member sees the confirm
  // button while it holds and a plain "signed up" afterwards; a player without a camp can sign up
  // at any hour.
  const bool confirmable = !stored.reset && Now().Hour() < kBattleHour;
  Find("Sign").SetText(ownCamp == 0 ? "报名" : confirmable ? "确认出战" : "已报名");
  Find("Sign").SetSelected(ownCamp == 0 || confirmable);
}

void FengYunZBScript::DrawTopThree(const FengYun& record) const {
  constexpr const char* kNames[] = {"Head/Nick", "Head/Nick_1", "Head/Nick_2"};
  // The first pass fills Head/Nick, Head/Vacant_1 and Head/Image_1. The count rises in the
  // portrait's name, so the lines that use this place's number must stay above it.
  for (int place = 1; const FengYunPlayer2* best : {&record.first, &record.second, &record.third}) {
    Find(kNames[place - 1]).SetText(ShownNick(best->nick));
    Find(fmt::format("Head/Vacant_{}", place)).SetActive(best->nick.empty());
    const Node portrait = Find(fmt::format("Head/Image_{}", place++));
    portrait.SetPicture(HeadIconPicture(best->icon));
    portrait.SetTint(best->nick.empty() ? kVacantTint : engine::kWhite);
    // The handler holds a copy of the fighter, because the click can come long after the record is
    // gone.
    portrait.SetOnClick([fighter = *best] { NewActiveCopy::ShowFengYunTip(fighter); });
  }
}

void FengYunZBScript::DrawCamps(const FengYun& record, int ownCamp) const {
  for (const int camp : {kYunLan, kZhaTian}) {
    const CampMuster muster = Muster(record, camp);
    // The camp's number is part of the node name, so the constants and the layout have to agree.
    const Node card = Find(fmt::format("Camp{}", camp));
    card.SetSelected(camp == ownCamp);
    card.Find("Text").SetText(fmt::format("{}人\n战力 {}", muster.fighters,
                                          NewActiveCopy::ConvertNum2(static_cast<float>(muster.power))));
  }
}

void FengYunZBScript::ShowRanking(const FengYun& record) const {
  if (!Admit(!record.player.empty(), "当前没有参赛选手")) return;
  ShowListing(Find("RankPanel"), SignUpRanking(record, Myself().roleId, Notice()));
}

void FengYunZBScript::ShowBattleLog(const FengYun& record) const {
  // Refused only in season 1 with a log of size 0 or 1. From season 2 on the page opens even if
  // the log is empty.
  if (!Admit(record.log.size() > 1 || record.lv != 1, "暂无战况")) return;
  ShowListing(Find("RankPanel"), BattleLog(record, Player().nick));
}

void FengYunZBScript::SetLog(Jump state) const {
  const Node content = Find("RankPanel/RankPanel/Viewport/Content");
  if (state == Jump::Top) return content.ScrollToTop();
  if (state == Jump::End) return content.ScrollToEnd();
  // ShowListing wrote this footer. Its first tagged number is taken as the player's row, so a
  // change to the footer's tags also changes where this jump lands; without a number the list
  // stays put.
  const std::optional<int> row = TaggedNumber(Find("RankPanel/RankPanel/ReturnPanel/Text").Text());
  if (row) content.ScrollToParagraph(*row);
}

}  // namespace stillpeak
