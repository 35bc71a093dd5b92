#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/equipment.hpp"
#include "core/player_log.hpp"
#include "core/player_parts.hpp"

namespace stillpeak {

class DateTime;
class LoadConfig;
class Random;

template <class T>
using PerSlot = std::array<T, kSlotCount>;

// The character's whole state, and the main record of the save. Field names are the save's keys; those
// marked "unread" are only carried along. Lists of a fixed length are arrays, so no save can shorten them.
struct PlayerCopy {
  // Small operations on the record alone (player.cpp).
  // Makes a new record a playable character.
  void Init(const std::string& name, const LoadConfig& tables, DateTime now, Random& random);
  // Changes the K coins and their totals without checking the balance; gives back `count`.
  float AddLingshi(std::int64_t count);
  void SignPointReset();
  void AddSignPoint(int count);
  // Notes a realm or a path mark as passed; a realm also becomes the current one.
  void AddJJLV(int jlv);
  // Takes the heart-demon snapshot: before the duel, or after winning it.
  void SetXM(bool win, int accountAge);
  // Spreads the skill levels of the active bar to the other bars.
  void UpdateSkillLV();
  // Appends the strengthen statistics qh34 to qh122.
  void ADDLQQ(std::vector<QiangHua*>& lq);
  // Appends a progress line.
  void LogCE(DateTime now);
  // The VIP label of the top bar.
  std::string GetVIP() const;
  std::int64_t Kills() const;
  int SignInDays() const { return static_cast<int>(signlist.size()); }

  // Inputs of the attribute computation (attribute_sources.cpp).
  // What an evil gem adds to the attack and defence multipliers.
  static float GetADPerson(std::string_view gid);
  // The lowest strengthen level of the basic slots.
  int GetStrongMin() const;
  // The ZhuLing resonance level, 0 to 6.
  int GetZhuLingGongMing() const;
  // The VIP bonus to attack, defence and HP, and a steeper table that nothing applies.
  float GetVIPATT() const;
  float GetVIPATT2() const;

  // The luck table (luck.cpp).
  // Rolls a new table.
  void NewMethodFO(Random& random);
  void InitStrong(Random& random);
  // The next luck value for a blind box, and for strengthening slot `fofo` with the stone `bID`.
  int GetFO();
  int GetFOFO(int fofo, std::string_view bID);

  // For screens: these act on the running game, and only on its live record.
  // shell/player_fronts.cpp; rules use core/attributes.hpp.
  void Init();
  void UpdateATT();
  // Sets the extra skill levels of the ZhuLing resonance and shows its effects.
  void OriSkillMoreLV();
  // Shows or hides the resonance effect of one level on the worn slots.
  void OpenTexiao(bool open, int skillMlv);
  // Stamps the record with the time and version of the save about to be written.
  void Save();
  void SetXM(bool win);
  // Puts catalogue items into the bag.
  void AddLibraryProp(const std::string& id, float count);
  // shell/levels.cpp and shell/milestones.cpp; rules use core/levels.hpp.
  // Adds experience, with the level-ups it brings; gives back the amount after the multiplier.
  float AddExp(std::int64_t count);
  // The level-up loop.
  void NewMethod1();
  // The milestones of the level just reached.
  void LevelUp();
  // activities/daily_reset.cpp; rules use core/new_day.hpp.
  // Starts a new day: `lcc` is the weekly download lock, `slingshi` the sign-in's K coins.
  void Reset(int lcc, int slingshi);
  void GetRankReward(std::int64_t localrank, const std::string& typeStr);

  int lv = 1;
  int lvv2 = 1;  // sum of the levels reached
  int vip = 0;
  std::int64_t killdog = 0;  // kills in fights
  std::int64_t killoff = 0;  // kills paid by offline and quick fights
  int joblv = 0;             // unread
  std::string account;       // unread
  std::string passwor;       // unread, and never filled

  JJAtt jatt;
  int QuenchedBody = 0;  // body-refining level
  int junxie = 0;        // military-rank level
  int area = 0;          // unread
  Pet pet;
  LogSetting2 loger;
  Log2 log2;
  Setting3 set;
  std::vector<LogPropAdd> logadd;        // items gained
  std::vector<LogPropReduce> logreduce;  // items spent
  std::vector<LogPropAdd> shop;          // items bought
  RankData rankdata;
  SpeSkill ss;
  PoMiePlayer pp;
  FengYunLocalPlayer2 ff;
  WorldLocalPlayer2 ww;

  ShenShou qinglong;  // azure dragon
  ShenShou baihu;     // white tiger
  ShenShou zhuque;    // unread
  ShenShou xuanwu;    // unread
  ZodiacTier shengXiao;
  ZodiacTier shengXiao2;
  ZodiacTier shengXiao3;

  int rongyu = 0;            // honour points
  int rongyuLV = 0;          // honour level
  std::int64_t CE3 = 0;      // combat power
  std::int64_t lingshi = 0;  // K coins; change them through AddLingshi only
  std::int64_t exp = 0;      // toward the next level
  std::int64_t maxExp = 50;  // needed for the next level
  float gold2 = 0;           // a second currency that is only shown
  std::string nick;
  std::string nicklist = "_";  // every name used, each followed by '_'

  float attackAtt = 20;
  float defenceAtt = 2;
  float hp = 0;
  float maxHpAtt = 100;
  bool sex = true;
  int jobQuality = 0;     // grade of the official post
  bool resetPM2 = false;  // the weekly PoMie reset is armed

  int canSignPoint = 0;    // free points not yet assigned
  int allsignpoint = 0;    // free points ever granted
  int signAttack = 0;      // assigned to strength
  int signHP = 0;          // to stamina
  int signDefence = 0;     // to endurance
  float attackPoint = 0;   // strength
  float defencePoint = 0;  // endurance
  float hpPoint = 0;       // stamina
  float allPointAtt = 0;   // all attributes

  std::vector<std::string> signlist;  // one entry per day signed in
  PerSlot<Equipment2> equipList;
  std::array<EquipShenZhuang, 10> shenZhuang;
  PerSlot<int> strongList{};  // strengthen levels, which belong to the slots and not to the pieces
  // Cursors into the luck table: of plain tries, of TianGang stones, of blessing stones.
  PerSlot<int> strongIndex2{100, 166, 232, 298, 364, 430, 496, 562, 628, 694, 760, 826};
  PerSlot<int> strongTG2{110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220};
  PerSlot<int> strongZF2{130, 160, 190, 220, 250, 280, 310, 340, 370, 400, 430, 460};
  PerSlot<GemStone2> gemList;
  std::array<int, 12> heart{};  // martial-arts levels
  int gemBless = 0;             // gem sublimation level
  int gemGongMing = 1;          // gem resonance level
  std::vector<int> fo;          // the luck table

  std::array<int, kSkillBarSize> skillMoreLv{};  // extra levels from the ZhuLing resonance
  SkillBar skilllist;                            // the active bar
  SkillBar skilllistLV;                          // for the normal map
  SkillBar skilllistCopy;
  SkillBar skilllistBOSS;
  SkillBar skilllistMJ;  // for secret realms and events
  SkillBar skilllistOther;

  int foindex = 0;        // the blind boxes' cursor into the luck table
  int levelAttack = 0;    // unread
  int levelDefence = 0;   // unread
  int levelHP = 0;        // unread
  float finalHitAtt = 1;  // final-damage factor
  float reduceHit = 1;    // damage reduction, a fraction
  float YB = 0;           // unread
  float MB = 0;           // unread
  int jdfy = 99;          // the divine outfit blocks every hit of this number; 99 is off
  std::string jobTitle = "未入流 平民";
  bool wsbuff = false;  // the realm buff of 12%
  std::string forbid;   // unread

  int dayHitCount = 0;          // normal-map fights won today
  int normalLV = 5000001;       // next stage of the normal map
  int copyLV = 1000001;         // of the copy ladder
  int bossLV = 2000001;         // of the boss ladder
  int mijingLV = 3000001;       // of the secret realm
  int maxBag = 100;             // pieces that the bag holds
  float moreExp = 1;            // experience factor
  float moreSkill = 1;          // skill-damage factor
  int autoMapBattle = 5000001;  // the stage that idle fights repeat
  int lingshouLV = 0;           // tower floors cleared
  bool clearLST = false;        // the tower was swept today

  PlantData plant;
  CopyPlayer cpp;     // before the heart-demon duel
  CopyPlayer cppWin;  // after winning it
};

}  // namespace stillpeak
