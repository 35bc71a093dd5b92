// The keys of the save, in the order in which they are written.

#include <boost/mp11/list.hpp>

#include "core/player.hpp"
#include "core/record_fields.hpp"

namespace stillpeak {

// Each name here is both the C++ member and the key in the save, so renaming jjLv would also
// rename its key, and saves written before would no longer match it. The macro has to stand in the
// namespace of the type it describes. The empty parentheses are the list of base classes, which
// these records do not have.
BOOST_DESCRIBE_STRUCT(JJAtt, (),
                      (jjLv, shenxiang, jjList, attackP, defenceP, hpP, swordP, skillP, finalP, jjsignPoint,
                       jjexp, jjexp2))
BOOST_DESCRIBE_STRUCT(Pet, (), (model, nick, level, trueHit, reduce))
BOOST_DESCRIBE_STRUCT(Log2, (), (signLog))
BOOST_DESCRIBE_STRUCT(Setting3, (), (sign, showZLEffect, showSZEffect))
BOOST_DESCRIBE_STRUCT(LogPropAdd, (), (nick, count))
BOOST_DESCRIBE_STRUCT(SpeSkill, (), (shenLongBaiWei))
BOOST_DESCRIBE_STRUCT(FengYunLocalPlayer2, (), (mvp, score, getReward, sign, upSign, list, join, joinInfo))
BOOST_DESCRIBE_STRUCT(WorldLocalPlayer2, (), (jtmj, szsp, getReward, join, winlist))
BOOST_DESCRIBE_STRUCT(ShenShou, (), (LV, Count, AllCount, OtherCount))
BOOST_DESCRIBE_STRUCT(ShengXiao, (), (LV, Count, rLV, rCE))
BOOST_DESCRIBE_STRUCT(EquipShenZhuang, (), (attackPoint, defencePoint, hpPoint, allPoint, lv))
BOOST_DESCRIBE_STRUCT(GemStone2, (),
                      (gem1id, gem2id, gem3id, gem4id, gem5id, gem6id, gem7id, gem8id, gem9id, gem1att,
                       gem2att, gem3att, gem4att, gem5att, gem6att, gem7att, gem8att, gem9att))
BOOST_DESCRIBE_STRUCT(SkillInfo, (), (id, level))
BOOST_DESCRIBE_STRUCT(PlantData, (), (earthSize, plantTime))
BOOST_DESCRIBE_STRUCT(CopyPlayer, (),
                      (pass, attack, defence, hp, maxHp, lv, passAttack, passDefence, passHP, passCE, passCLS,
                       passRLS, passSign, passMakeE, kill, lo))
BOOST_DESCRIBE_STRUCT(RiChang2, (), (guanQia, fuBen, boss, lingShouTa, shiJie, huaShan, huangHun, kb))
BOOST_DESCRIBE_STRUCT(TouZi, (),
                      (Lv1, Lv2, Lv3, Lv1Get, Lv2Get, Lv3Get, getin, Lv1Da, Lv2Da, Lv3Da, list2, getALL))
BOOST_DESCRIBE_STRUCT(ZhanLiFeiSheng, (), (maxcelist, curTime, logtime, getlist, cur, maxce))
BOOST_DESCRIBE_STRUCT(QiangHua, (), (QH, ZF, TG))

struct LogFields1 : LogSetting2 {};
// One call of the macro takes a limited number of names, so the long record is described in three
// groups. LogFields1 adds no data of its own; it is a separate type to attach a description to.
// The names are inherited, so a pointer such as &LogFields1::android has the type int
// LogSetting2::* and can be applied to a LogSetting2 directly.
BOOST_DESCRIBE_STRUCT(LogFields1, (),
                      (android, ios, roleid, richangCount, maxce, oldversion, oldtime2, loginCount5,
                       quickFight, clearlist, clearCopy, clearBOSS, closeList, pomieGet, lvce, lscc, iconlist,
                       sidelist, buyIcon, modelist4, modelLv3, petlist, modllist, modmod, richang2, touzi,
                       zhanli, model, cjCount, nineGem, bug1, bug2, bug3, bug4, bug5, drop, strongInit,
                       maxDropLv, makeECount, reduceECount, redE, signCount, allGold, allYB, allMB))

struct LogFields2 : LogSetting2 {};
// Carries on right after allMB. The cut between groups has no meaning of its own: the totals that
// begin with allGold simply continue here with allexp.
BOOST_DESCRIBE_STRUCT(LogFields2, (),
                      (allexp, allrongyu, alltime, dpmScore, dpmCurScore, dpmCount, reduceGold, reduceYB,
                       reduceMB, reduceexp, bossHit, bossstr, lstHit, lststr, logerro, sort, sortE, birthtime,
                       birs, fresh, closedTime, maxClosed2, manghe, shuang11, shuang12, newYear, contrast,
                       showmode, goldCard, GemCard, MaxCard, notice, hangvip, kf, tf, yz, lws, gjlws, qf, qfl,
                       activelist, newActivelist, NHCount, wblist, WBCount))

struct LogFields3 : LogSetting2 {};
// The last group, down to qh122. The FieldList below joins the three in this order without
// removing duplicates, so a field belongs in exactly one group. One added to LogSetting2 but named
// in none of them stays out of the joined list.
BOOST_DESCRIBE_STRUCT(LogFields3, (),
                      (WBMJCount, chibangLV, chibang, chibangCount, chibangOther, closeChi2, Dhit, Ahit,
                       ACount, PM11, PM22, PM33, NHhit, headIcon, headSide, alllingshi, reducelingshi,
                       reKBlist, tfTime, qhALL, qh0, qh30, qh34, qh38, qh42, qh46, qh50, qh54, qh58, qh62,
                       qh66, qh70, qh74, qh78, qh82, qh86, qh90, qh94, qh98, qh102, qh106, qh110, qh114,
                       qh118, qh122))

template <>
struct json::FieldList<LogSetting2> {
  using Type = boost::mp11::mp_append<Members<LogFields1>, Members<LogFields2>, Members<LogFields3>>;
};

// The same split for the character's record, in two groups. The base is not named in the empty
// parentheses, so the description holds just the members listed.
struct PlayerFields1 : PlayerCopy {};
// loger is one entry here; its own fields come from the FieldList of LogSetting2, which is why
// that specialisation stands above.
BOOST_DESCRIBE_STRUCT(PlayerFields1, (),
                      (lv, lvv2, vip, killdog, killoff, joblv, account, passwor, jatt, QuenchedBody, junxie,
                       area, pet, loger, log2, set, logadd, logreduce, shop, rankdata, ss, pp, ff, ww,
                       qinglong, baihu, zhuque, xuanwu, shengXiao, shengXiao2, shengXiao3, rongyu, rongyuLV,
                       CE3, lingshi, exp, maxExp, gold2, nick, nicklist, attackAtt, defenceAtt, hp, maxHpAtt,
                       sex, jobQuality, resetPM2, canSignPoint, allsignpoint, signAttack, signHP))

struct PlayerFields2 : PlayerCopy {};
// Starts in the middle of the assigned points: signAttack and signHP close the first group and
// signDefence opens this one. Moving a name across the cut changes nothing as long as the joined
// order stays the same.
BOOST_DESCRIBE_STRUCT(PlayerFields2, (),
                      (signDefence, attackPoint, defencePoint, hpPoint, allPointAtt, signlist, equipList,
                       shenZhuang, strongList, strongIndex2, strongTG2, strongZF2, gemList, heart, gemBless,
                       gemGongMing, fo, skillMoreLv, skilllist, skilllistLV, skilllistCopy, skilllistBOSS,
                       skilllistMJ, skilllistOther, foindex, levelAttack, levelDefence, levelHP, finalHitAtt,
                       reduceHit, YB, MB, jdfy, jobTitle, wsbuff, forbid, dayHitCount, normalLV, copyLV,
                       bossLV, mijingLV, maxBag, moreExp, moreSkill, autoMapBattle, lingshouLV, clearLST,
                       plant, cpp, cppWin))

template <>
struct json::FieldList<PlayerCopy> {
  using Type = boost::mp11::mp_append<Members<PlayerFields1>, Members<PlayerFields2>>;
};

// Stays below both FieldList specialisations, since C++ requires an explicit specialisation to be
// declared before the first use that would instantiate the template.
STILLPEAK_JSON(PlayerCopy);
// PlayerCopy holds pieces of this type in equipList, so a change to its keys changes the
// character's save as well.
STILLPEAK_JSON(Equipment2);
STILLPEAK_JSON(Item2);

}  // namespace stillpeak
