/*
 * Holds the table of things a player can do, each with a test of the player's record that tells
 * whether it was done. Nothing is noted at the moment of use; the tests look for what use leaves
 * behind, such as a counter above zero, a value unlike that of a fresh record, a line in the log
 * of items gained or spent, or the origin of a piece. Features hands out the table, and
 * Chronicle::Observe runs a test until it first succeeds. The names are the keys of
 * Chronicle::firstUse, so two features must not share one.
 */
#include "bot/features.hpp"

#include <algorithm>

#include "core/player.hpp"
#include "core/text.hpp"
#include "progression/rules/realm.hpp"

namespace stillpeak::bot {
namespace {

using Record = const PlayerCopy&;

// A template, so that one helper serves lists of strings, log entries and equipment alike. An
// empty list gives false.
template <class List, class Test>
bool Any(const List& list, Test test) {
  return std::ranges::any_of(list, test);
}

// Looks for a part of an entry, not the whole of it. A short mark such as "yy-" thus finds an
// entry whatever else it holds.
bool AnyHas(const std::vector<std::string>& list, std::string_view part) {
  return Any(list, [&](const std::string& entry) { return Contains(entry, part); });
}

// Works on the item's name, not its id, and accepts a part of the name. The word must therefore be
// one that no unrelated item in the same log contains.
bool Logs(const std::vector<LogPropAdd>& log, std::string_view name) {
  return Any(log, [&](const LogPropAdd& entry) { return Contains(entry.nick, name); });
}

// Reads only the pieces now in equipList, so the trace goes when the piece is replaced. Observe
// has to see the player while it is there; the day it then notes is kept.
bool WearsPieceMadeBy(Record p, std::string_view source) {
  return Any(p.equipList, [&](const Equipment2& piece) { return piece.made.starts_with(source); });
}

// More first-grade gems have left the bag than all the sockets could have taken.
bool HasMergedGems(Record p) {
  // The log holds spent items as negative counts, hence the subtraction: entries of -60 and -40
  // make 100. Gems of other grades add nothing.
  int spent = 0;
  for (const LogPropReduce& entry : p.logreduce) spent -= entry.nick.starts_with("一级") ? entry.count : 0;
  // Filling each socket once can use up this many gems without a merge, so only a larger number is
  // proof. A player who merges a few gems early is noticed later, when the total passes the limit.
  return spent > kSlotCount * kSocketCount;
}

// The order of the rows is the order of the names within a day in FirstUseLines. The lambdas
// capture nothing, so they fit the plain function pointer in Feature and the table can be
// constexpr. Where a test asks for more than 1, the value 1 does not count as use. Tests that read
// one fixed element, such as gemList[0] or equipList[0], see use in that slot alone. Comparing
// with a fresh PlayerCopy or Pet keeps a test right when the default changes.
constexpr Feature kFeatures[] = {
    {"stages", [](Record p) { return p.normalLV > PlayerCopy().normalLV; }},
    {"wearing", [](Record p) { return WearsPieceMadeBy(p, origin::kDrop); }},
    {"free points", [](Record p) { return p.signAttack > 0; }},
    {"sign-in", [](Record p) { return p.SignInDays() > 0; }},
    {"quick fight", [](Record p) { return p.loger.qf > 0; }},
    {"offline income", [](Record p) { return !p.loger.closeList.empty(); }},
    {"daily tasks", [](Record p) { return Logs(p.logadd, "星辉石"); }},
    {"level-rush pack", [](Record p) { return WearsPieceMadeBy(p, origin::kRushPack); }},
    {"recycling", [](Record p) { return p.loger.reduceECount > 0; }},
    {"shop", [](Record p) { return !p.shop.empty(); }},
    {"skills", [](Record p) { return p.skilllist[2].id != kNoSkill; }},
    {"skill levels", [](Record p) { return p.skilllist[0].level > 1; }},
    {"pills", [](Record p) { return Logs(p.logreduce, "潜能丹"); }},
    {"point reset", [](Record p) { return Logs(p.logreduce, "洗髓丹"); }},
    {"skill presets", [](Record p) { return p.skilllistBOSS[0].id != kNoSkill; }},
    {"official post", [](Record p) { return p.jobQuality > 0; }},
    {"gem sockets", [](Record p) { return p.gemList[0].gem1att > 0; }},
    {"gem merging", HasMergedGems},
    {"copies", [](Record p) { return !p.loger.clearCopy.empty(); }},
    {"bosses", [](Record p) { return !p.loger.clearBOSS.empty(); }},
    {"realms", [](Record p) { return p.jatt.jjLv > 1; }},
    {"artifact", [](Record p) { return p.equipList[slot::kArtifact].level > 1; }},
    {"enhancement", [](Record p) { return p.GetStrongMin() > 0; }},
    {"blessing stones", [](Record p) { return p.loger.qhALL.TG + p.loger.qhALL.ZF > 0; }},
    {"tower", [](Record p) { return p.clearLST; }},
    {"body refining", [](Record p) { return p.QuenchedBody > 0; }},
    {"VIP", [](Record p) { return p.vip > 0; }},
    {"month card", [](Record p) { return p.loger.goldCard > 0; }},
    {"stars", [](Record p) { return p.equipList[0].star > 0; }},
    {"gem resonance", [](Record p) { return p.gemGongMing > 1; }},
    {"NiHong island", [](Record p) { return p.loger.NHCount > 0; }},
    {"achievements", [](Record p) { return p.loger.cjCount > 0; }},
    {"head icons", [](Record p) { return !p.loger.headIcon.empty(); }},
    {"head frames", [](Record p) { return !p.loger.headSide.empty(); }},
    {"evil gems", [](Record p) { return p.gemList[0].gem7att > 0; }},
    {"PoMie sweeps", [](Record p) { return p.loger.dpmScore > 0; }},
    {"PoMie boxes", [](Record p) { return !p.loger.pomieGet.empty(); }},
    {"PoMie boss", [](Record p) { return p.loger.Ahit > 0; }},
    {"equipment boxes", [](Record p) { return Logs(p.logreduce, "装备箱"); }},
    {"military rank", [](Record p) { return p.junxie > 0; }},
    {"hidden weapon", [](Record p) { return p.equipList[slot::kHiddenWeapon].level > 1; }},
    {"FengYun contest", [](Record p) { return !p.ff.join.empty(); }},
    {"rank lists", [](Record p) { return p.rankdata.level > 0; }},
    {"honour", [](Record p) { return p.rongyuLV > 0; }},
    {"wings", [](Record p) { return p.loger.chibangLV > 0; }},
    {"enlightenment", [](Record p) { return IsEnlightened(p.jatt); }},
    {"pet", [](Record p) { return p.pet.level > 0; }},
    {"pet name", [](Record p) { return p.pet.nick != Pet().nick; }},
    {"wings on show", [](Record p) { return !p.loger.closeChi2; }},
    {"gem conversion", [](Record p) { return Logs(p.logreduce, "宝石转换符"); }},
    {"renaming", [](Record p) { return Logs(p.logreduce, "改名卡"); }},
    {"pet looks", [](Record p) { return p.pet.model != Pet().model; }},
    {"character models", [](Record p) { return Logs(p.logreduce, "时装碎片"); }},
    {"white tiger", [](Record p) { return p.baihu.LV > 0; }},
    {"world boss", [](Record p) { return p.loger.WBCount > 0; }},
    {"festival boxes", [](Record p) { return p.loger.newYear > 0; }},
    {"azure dragon", [](Record p) { return p.qinglong.LV > 0; }},
    {"power ascension", [](Record p) { return p.loger.zhanli.cur > 0; }},
    {"investment fund", [](Record p) { return p.loger.touzi.getALL > 0; }},
    {"merchant", [](Record p) { return AnyHas(p.loger.newActivelist, "yy-"); }},
    {"enhancement pack", [](Record p) { return AnyHas(p.loger.newActivelist, "qh-"); }},
    {"heart demon", [](Record p) { return p.cpp.pass; }},
    {"ShunTian aspect", [](Record p) { return p.jatt.jjexp2 > 0; }},
    {"reforging", [](Record p) { return WearsPieceMadeBy(p, origin::kReforge); }},
    {"NiTian aspect", [](Record p) { return p.jatt.shenxiang == kNiTianAspect; }},
    {"divine outfit", [](Record p) { return p.shenZhuang[0].lv > 0; }},
    {"outfit pack", [](Record p) { return AnyHas(p.loger.newActivelist, "sz-"); }},
    {"ZhuLing", [](Record p) { return p.equipList[0].zhuling > 0; }},
    {"ZhuLing pack", [](Record p) { return AnyHas(p.loger.newActivelist, "zl-"); }},
    {"gem sublimation", [](Record p) { return p.gemBless > 0; }},
    {"sign-in gifts", [](Record p) { return AnyHas(p.loger.activelist, "GuanAi"); }},
    {"martial books", [](Record p) { return p.heart[0] > 0; }},
    {"zodiac", [](Record p) { return p.shengXiao[0].LV > 0; }},
};

}  // namespace

// The span takes its length from the array, so a new row needs no other change here. The table is
// static, and the span stays valid for the whole run.
std::span<const Feature> Features() {
  return kFeatures;
}

}  // namespace stillpeak::bot
