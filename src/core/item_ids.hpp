#pragma once

// The catalogue items that the game's rules know by id.
namespace stillpeak::item_id {

// Strengthening.
inline constexpr char kEnhanceStone[] = "50101";      // 强化石
inline constexpr char kBlessingStone[] = "50102";     // 祝福石
inline constexpr char kTianGangStone[] = "50107";     // 天罡石
inline constexpr char kDiShaStone[] = "50108";        // 地煞石, for levels 15 to 19
inline constexpr char kHighDiShaStone[] = "50109";    // the same for levels 20 to 24
inline constexpr char kSureStone[] = "50110";         // a sure success from level 25
inline constexpr char kFirstCappedStone[] = "50111";  // from here to the next: sure below their useMax
inline constexpr char kLastCappedStone[] = "50116";
inline constexpr char kSuperStone[] = "50117";        // a sure success that also lifts the cap
inline constexpr char kSchrodingerStone[] = "50118";  // 薛定谔之石

// Skill books, whose ids are the skills' ids too, and the pages that level them.
inline constexpr char kSwordArt[] = "62101";        // 狂风剑法
inline constexpr char kHeavensWrath[] = "62102";    // 天罚
inline constexpr char kGrowingCourage[] = "62103";  // 越战越勇
inline constexpr char kSwordArtPage[] = "62131";
inline constexpr char kHeavensWrathPage[] = "62132";
inline constexpr char kGrowingCouragePage[] = "62133";

// Cards.
inline constexpr char kRenameCard[] = "64103";
inline constexpr char kGoldMonthCard[] = "64107";
inline constexpr char kDiamondMonthCard[] = "64108";
inline constexpr char kRechargeCard[] = "64115";

// Realms and attribute points.
inline constexpr char kRealmStepItem[] = "65000";
inline constexpr char kHighRealmStepItem[] = "65001";
inline constexpr char kPointResetPill[] = "65020";  // 洗髓丹
inline constexpr char kPotentialPill[] = "65026";   // 无双潜能丹
inline constexpr char kNiHongReward[] = "65033";
inline constexpr char kGodAspectToken[] = "66000";

// Materials.
inline constexpr char kArtifactMaterial[] = "70101";
inline constexpr char kGemConversionCharm[] = "70201";    // 宝石转换符
inline constexpr char kReforgeStone[] = "70202";          // 重铸石
inline constexpr char kStarUpStone[] = "70205";           // 升星石
inline constexpr char kStarlightStone[] = "70206";        // 星辉石
inline constexpr char kHiddenWeaponMaterial[] = "70208";  // 空冥石
inline constexpr char kZhuLingStone[] = "70230";
inline constexpr char kBodyEssence[] = "70601";
inline constexpr char kFashionShard[] = "70602";    // 时装碎片
inline constexpr char kPetPill[] = "70603";         // 宠物升级丹
inline constexpr char kManualFragment[] = "70604";  // 秘籍残页
inline constexpr char kFadedFeather[] = "70700";    // useless; the world boss's first reward takes them away
inline constexpr char kFeather[] = "70701";         // 羽毛
inline constexpr char kDragonCrystal[] = "70702";   // 青龙灵晶
inline constexpr char kTigerCrystal[] = "70703";    // 白虎灵晶
inline constexpr char kOutfitShard[] = "70710";     // 神装碎片

// Packs and boxes.
inline constexpr char kNewcomerPack[] = "70231";     // 萌新冲级礼包
inline constexpr char kMidAutumnBox[] = "70610";     // 中秋月饼礼盒
inline constexpr char kDoubleElevenBox[] = "70611";  // 双十一礼盒
inline constexpr char kDragonYearBox[] = "70613";    // 龙年礼盒
inline constexpr const char* kLevelItems[] = {"70221", "70222", "70223", "70224", "70225"};
inline constexpr const char* kBlindBoxes[] = {kMidAutumnBox, kDoubleElevenBox, "70612", kDragonYearBox};

// A gem's id is the base of its kind plus its level, 1 to 10.
inline constexpr int kStrengthGemBase = 90100;
inline constexpr int kEnduranceGemBase = 90200;
inline constexpr int kStaminaGemBase = 90300;
inline constexpr int kEvilGemBase = 90700;  // 邪魔宝石, which adds to all attributes
inline constexpr char kStrengthGem1[] = "90101";
inline constexpr char kStrengthGem2[] = "90102";
inline constexpr char kStrengthGem9[] = "90109";
inline constexpr char kEnduranceGem1[] = "90201";
inline constexpr char kStaminaGem1[] = "90301";
inline constexpr char kEvilGem1[] = "90701";
inline constexpr char kEvilGem2[] = "90702";
inline constexpr char kEvilGem3[] = "90703";
inline constexpr char kEvilGem4[] = "90704";

}  // namespace stillpeak::item_id
