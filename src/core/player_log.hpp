#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace stillpeak {

// Today's daily tasks; true while a task is open.
struct RiChang2 {
  bool guanQia = true;     // quick fight
  bool fuBen = true;       // copy sweep
  bool boss = true;        // boss sweep
  bool lingShouTa = true;  // tower sweep
  bool shiJie = true;      // PoMie boss
  bool huaShan = true;     // FengYun contest
  bool huangHun = true;    // world boss
  bool kb = true;          // K coins
};

// The investment fund's three tiers.
struct TouZi {
  std::string Lv1 = "0";  // day of purchase; "0" until bought
  std::string Lv2 = "0";
  std::string Lv3 = "0";
  int Lv1Get = 0;
  int Lv2Get = 0;
  int Lv3Get = 0;
  int getin = 0;  // the active tier
  int Lv1Da = 0;  // days claimed
  int Lv2Da = 0;
  int Lv3Da = 0;
  std::vector<std::string> list2;  // the days of the claims
  int getALL = 0;
};

// The combat-power race, held in two windows of three days a month.
struct ZhanLiFeiSheng {
  std::vector<std::int64_t> maxcelist;  // best combat power at the start of each window
  std::string curTime;                  // day key of the current window's start
  int logtime = 0;                      // its day of the month; 0 outside a window
  std::vector<std::string> getlist;     // rewards claimed
  int cur = 0;                          // progress in the current window
  std::int64_t maxce = 0;               // best combat power in the current window
};

// Strengthen statistics: tries, blessing stones used, TianGang stones used.
struct QiangHua {
  int QH = 0;
  int ZF = 0;
  int TG = 0;
};

inline constexpr int kModelCount = 16;

// What the game keeps about the player beside the character: totals, claims, looks owned, settings.
// Field names are the keys of the save; those marked "unread" are only carried along.
struct LogSetting2 {
  int android = 0;  // starts of the game elsewhere than on iOS
  int ios = 0;      // starts on iOS
  int roleid = 0;
  int richangCount = 0;              // unread
  std::int64_t maxce = 0;            // best combat power ever
  std::string oldversion = "1.1.2";  // app version at the last save
  std::string oldtime2 = "111";      // time stamp of the last save
  int loginCount5 = 30;              // download lock of the cloud save
  int quickFight = 0;                // quick fights today

  std::array<bool, 5> clearlist{};              // automatic recycling, by quality
  std::vector<int> clearCopy;                   // copy stages swept today
  std::vector<int> clearBOSS;                   // boss stages swept today
  std::vector<std::string> closeList;           // log of offline income
  std::vector<std::string> pomieGet;            // PoMie rewards claimed
  std::vector<std::string> lvce;                // progress lines
  std::vector<std::int64_t> lscc;               // alllingshi at each of the last daily resets
  std::vector<std::string> iconlist;            // head icons owned
  std::vector<std::string> sidelist;            // head frames owned
  std::vector<std::string> buyIcon;             // decorations bought in the shop
  std::vector<std::string> modelist4;           // failed equipment digests and other findings
  std::array<int, kModelCount> modelLv3{1, 1};  // level of each character model; 0 when not owned
  std::vector<std::string> petlist;             // pet looks owned
  std::vector<std::string> modllist;            // item counts that failed their digest
  std::vector<std::string> modmod;              // unread

  RiChang2 richang2;
  TouZi touzi;
  ZhanLiFeiSheng zhanli;
  std::string model = "XiaoYing";
  int cjCount = 0;  // achievement points
  int nineGem = 0;  // unread
  int bug1 = 0;     // head frames that the icon panel moved to the icon list
  int bug2 = 0;     // unread
  int bug3 = 0;     // unread
  int bug4 = 0;     // unread
  int bug5 = 0;     // daily resets since the last login from the account panel

  int drop = 500;                 // equipment drop chance in 1/10000
  int strongInit = 0;             // 1 once InitStrong has rebuilt the luck table
  int maxDropLv = 10;             // how far above the character's level a drop may be
  std::int64_t makeECount = 0;    // pieces made
  std::int64_t reduceECount = 0;  // pieces recycled or sold
  std::int64_t redE = 0;          // red pieces dropped

  int signCount = -1;          // the sign-in's counter; -1 until first used
  std::int64_t allGold = 0;    // unread
  std::int64_t allYB = 0;      // unread
  std::int64_t allMB = 0;      // unread
  std::int64_t allexp = 0;     // experience gained
  int allrongyu = 0;           // honour paid for rank places
  int alltime = 0;             // minutes played
  int dpmScore = 0;            // PoMie merit ever
  int dpmCurScore = 0;         // PoMie merit left to spend
  int dpmCount = 0;            // PoMie rounds cleared
  float reduceGold = 0;        // unread
  float reduceYB = 0;          // unread
  float reduceMB = 0;          // unread
  std::int64_t reduceexp = 0;  // experience lost, not positive

  float bossHit = 0;    // best hit of map and zodiac fights
  std::string bossstr;  // its fight line and time stamp
  float lstHit = 0;     // best hit of tower and PoMie fights
  std::string lststr;   // its fight line and time stamp
  std::string logerro;  // one line per attempt to spend an item that the bag lacked

  int sort = 1;   // sort mode of the bag's items
  int sortE = 1;  // sort mode of its equipment
  std::string birthtime;
  std::string birs = "L";  // earlier years of creation, each after a '^'
  int fresh = 1;           // 1 until the bag's texts have been refreshed from the catalogue
  int closedTime = 0;      // server time of the last offline income
  int maxClosed2 = 600;    // cap of offline income in minutes

  int manghe = 0;    // mid-autumn blind boxes opened
  int shuang11 = 0;  // eleventh-of-November boxes opened
  int shuang12 = 0;  // unread
  int newYear = 0;   // new-year boxes opened

  bool contrast = true;  // details compare a bag piece with the worn one
  bool showmode = true;  // the character model is shown
  int goldCard = 0;      // days left of the gold month card
  int GemCard = 0;       // of the diamond card
  int MaxCard = 0;       // of the supreme card
  std::string notice;    // digest of the last notice shown
  bool hangvip = true;   // the hang-up privilege is switched on

  int kf = 0;            // sword-art books bought
  int tf = 0;            // 天罚 books bought
  int yz = 0;            // 越战越勇 books bought
  int lws = 0;           // realm step items bought
  int gjlws = 0;         // high realm step items bought
  int qf = 0;            // quick fights ever
  std::int64_t qfl = 0;  // sum of their K-coin changes

  std::vector<std::string> activelist;     // keys of once-only events
  std::vector<std::string> newActivelist;  // keys of the half-month gift packs
  int NHCount = 0;                         // NiHong rewards received
  std::vector<std::string> wblist;         // world-boss day keys
  int WBCount = 0;                         // world-boss fights joined
  int WBMJCount = 0;                       // world-boss item rewards received

  int chibangLV = 0;      // wings level
  int chibang = 0;        // wing rewards from the world boss
  int chibangCount = 0;   // wing materials from the world boss
  int chibangOther = 0;   // unread
  bool closeChi2 = true;  // the model's wings are hidden

  std::int64_t Dhit = 0;    // PoMie damage today
  std::int64_t Ahit = 0;    // PoMie damage ever
  std::int64_t ACount = 0;  // PoMie blows struck
  int PM11 = 0;             // unread
  int PM22 = 0;             // unread
  int PM33 = 0;             // unread
  std::int64_t NHhit = 0;   // unread

  std::string headIcon;         // empty: the default for the character's sex
  std::string headSide;         // head frame
  std::int64_t alllingshi = 0;  // K coins ever gained
  double reducelingshi = 0;     // K coins ever spent, not positive
  std::vector<int> reKBlist;    // K-coin amounts for the daily-task panel
  std::string tfTime;           // time stamp of the first 天罚 bought

  // Strengthen statistics: of all tries, then by the level from which a band of tries starts.
  QiangHua qhALL;
  QiangHua qh0, qh30, qh34, qh38, qh42, qh46, qh50, qh54, qh58, qh62, qh66, qh70, qh74, qh78, qh82;
  QiangHua qh86, qh90, qh94, qh98, qh102, qh106, qh110, qh114, qh118, qh122;
};

}  // namespace stillpeak
