#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The small records inside the player record, one per system. Field names are the keys of the save.

namespace stillpeak {

// The god aspects, and the marks that the two enlightenment paths leave in JJAtt::jjList when finished.
inline constexpr int kShunTianAspect = 66000;
inline constexpr int kNiTianAspect = 66001;
inline constexpr int kEarlyEnlightenmentDone = 14;
inline constexpr int kLateEnlightenmentDone = 65015;

// The realm state.
struct JJAtt {
  int jjLv = 1;             // id of the current realm
  int shenxiang = 0;        // the god aspect chosen, or 0
  std::vector<int> jjList;  // every realm id and path mark passed, in order
  float attackP = 0;        // these six are only carried along
  float defenceP = 0;
  float hpP = 0;
  float swordP = 0;
  float skillP = 0;
  float finalP = 0;
  int jjsignPoint = 0;  // free points granted by realms
  int jjexp = 0;        // progress of the first level rush
  int jjexp2 = 0;       // progress of the second
};

struct Pet {
  std::string model = "Long1";
  std::string nick = "小火龙";
  int level = 0;
  int trueHit = 0;          // flat damage added to every hit
  std::int64_t reduce = 0;  // only carried along
};

// Only carried along.
struct Log2 {
  std::vector<std::string> signLog;
};

struct Setting3 {
  bool sign = false;         // sign in automatically at start
  bool showZLEffect = true;  // ZhuLing resonance effects
  bool showSZEffect = true;  // divine-outfit effects
};

// The total gained, bought or spent of the item with this name.
struct LogPropAdd {
  std::string nick;
  int count = 0;
};
using LogPropReduce = LogPropAdd;

// An entry of an area's rank list. In the player record `level`, `ce` and `lst` hold the player's places
// instead, counted from 1, and 0 when not listed.
struct RankData {
  int id = 0;
  std::string icon;
  std::string nick;
  int level = 0;
  std::int64_t ce = 0;
  int lst = 0;   // spirit-beast tower floor
  int sign = 0;  // days signed in
};

struct SpeSkill {
  int shenLongBaiWei = 0;  // 1 once the heart demon is beaten: fights add the special skill's damage
};

// A participant of the weekly PoMie event.
struct PoMiePlayer {
  int lv = 1;
  int id = 2;
  std::string nick;
  int score = 0;  // war merit this week
  int server = 0;
  int round = 0;          // monsters credited this week
  std::int64_t Whit = 0;  // damage to the boss this week
};

// The player's own state in the FengYun camp contest.
struct FengYunLocalPlayer2 {
  int mvp = 0;
  int score = 0;
  std::string getReward;
  int sign = 1;
  int upSign = 2;
  std::vector<int> list;
  std::vector<std::string> join;
  std::vector<std::string> joinInfo;
};

// The player's own state against the world boss.
struct WorldLocalPlayer2 {
  int jtmj = 0;
  int szsp = 0;
  std::string getReward;
  std::vector<int> join;
  std::vector<int> winlist;
};

// A guardian beast. Only its level is read.
struct ShenShou {
  int LV = 0;
  int Count = 0;
  int AllCount = 0;
  int OtherCount = 0;
};

// A zodiac beast of one tier.
struct ShengXiao {
  int LV = 0;  // 1 or more once beaten
  int Count = 0;
  std::int64_t rLV = 0;
  std::int64_t rCE = 0;
};
using ZodiacTier = std::array<ShengXiao, 12>;

// A piece of the divine outfit.
struct EquipShenZhuang {
  int attackPoint = 0;
  int defencePoint = 0;
  int hpPoint = 0;
  int allPoint = 0;
  int lv = 0;  // 0 until it is made
};

inline constexpr int kSocketCount = 9;
inline constexpr char kNoGem[] = "0";

// The sockets of one worn slot: each one's gem and that gem's value.
struct GemStone2 {
  // By socket index, 0 to 8.
  std::string& Id(int socket);
  const std::string& Id(int socket) const;
  int& Att(int socket);
  int Att(int socket) const;

  std::string gem1id = kNoGem;
  std::string gem2id = kNoGem;
  std::string gem3id = kNoGem;
  std::string gem4id = kNoGem;
  std::string gem5id = kNoGem;
  std::string gem6id = kNoGem;
  std::string gem7id = kNoGem;
  std::string gem8id = kNoGem;
  std::string gem9id = kNoGem;
  int gem1att = 0;
  int gem2att = 0;
  int gem3att = 0;
  int gem4att = 0;
  int gem5att = 0;
  int gem6att = 0;
  int gem7att = 0;
  int gem8att = 0;
  int gem9att = 0;
};

inline constexpr int kSkillBarSize = 5;
inline constexpr char kNoSkill[] = "0";

struct SkillInfo {
  std::string id = kNoSkill;
  int level = 1;
};
using SkillBar = std::array<SkillInfo, kSkillBarSize>;

// Only carried along.
struct PlantData {
  int earthSize = 1;
  std::string plantTime;
};

// The heart demon, and the character it was copied from.
struct CopyPlayer {
  bool pass = false;  // the duel was won
  float attack = 0;
  float defence = 0;
  float hp = 0;
  float maxHp = 0;
  int lv = 0;  // from here on: the character at the snapshot
  float passAttack = 0;
  float passDefence = 0;
  float passHP = 0;
  std::int64_t passCE = 0;
  float passCLS = 0;           // K coins held
  double passRLS = 0;          // K coins spent, not positive
  int passSign = 0;            // days signed in
  std::int64_t passMakeE = 0;  // pieces made
  std::int64_t kill = 0;
  int lo = 0;  // the account's age
};

}  // namespace stillpeak
