// The camps send their fighters, in the order of their sign-up, into a chain of duels.
#include <span>

#include <fmt/core.h>

#include "core/number_text.hpp"
#include "events/rules/fengyun.hpp"
#include "net/rules/nick.hpp"

namespace stillpeak {
namespace {

constexpr std::size_t kLastStandFighters = 3;
constexpr float kSacrificeDamage = 0.3f;
constexpr float kFortunePerSacrifice = 0.05f;

// One side of the battle. `current` only moves forward: fighters before it have fallen and the one
// at it duels. Champion needs a camp that is not Beaten.
struct Camp {
  int sign;
  std::string_view color;  // of its fighters' names
  std::string_view kind;   // what it calls itself
  std::vector<FengYunPlayer2*> fighters = {};
  std::size_t current = 0;
  float fortune = 1;  // multiplies the strength of each fighter who enters

  bool Beaten() const { return current == fighters.size(); }
  FengYunPlayer2& Champion() const { return *fighters[current]; }
  std::span<FengYunPlayer2* const> Standing() const { return std::span(fighters).subspan(current); }

  float Strength() const {
    float sum = 0;
    for (const FengYunPlayer2* fighter : Standing()) sum += static_cast<float>(fighter->ce);
    return sum;
  }
};

// Plays one battle on the record in place. The camps hold pointers into record.player, so that
// vector must not grow or be cleared while this object is in use. NameTopThree needs the kills
// that Fight adds.
class CampBattle {
 public:
  explicit CampBattle(FengYun& record) : record_(record) {
    for (FengYunPlayer2& entry : record.player) {
      entry.ce = std::max(entry.ce, 0);
      if (IsCamp(entry.sign)) (entry.sign == kYunLan ? yunLan_ : zhaTian_).fighters.push_back(&entry);
    }
  }

  void Fight() {
    // Each duel fells one fighter, so the loop ends. If one camp is empty, the other wins without
    // a duel; if both are, nobody is crowned and record.win stays as it was.
    while (!yunLan_.Beaten() && !zhaTian_.Beaten()) {
      ++duel_;
      if (yunLan_.Champion().ce < zhaTian_.Champion().ce) {
        Duel(zhaTian_, yunLan_);
      } else {
        Duel(yunLan_, zhaTian_);
      }
    }
    if (!yunLan_.Beaten()) Crown(yunLan_);
    if (!zhaTian_.Beaten()) Crown(zhaTian_);
  }

  // On equal kills the second camp comes first, then the earlier sign-up.
  void NameTopThree() const {
    std::vector<FengYunPlayer2*> order = zhaTian_.fighters;
    order.insert(order.end(), yunLan_.fighters.begin(), yunLan_.fighters.end());
    std::ranges::stable_sort(order, std::greater(), &FengYunPlayer2::kill);
    // The places hold copies, since the entries themselves are cleared after the battle.
    for (std::size_t i = 0; FengYunPlayer2 * place : {&record_.first, &record_.second, &record_.third}) {
      *place = i < order.size() ? *order[i] : FengYunPlayer2();
      ++i;
    }
  }

 private:
  void Duel(Camp& winners, Camp& losers) {
    const std::string fall = Fall(winners, losers);
    // Must be logged before `current` moves on, while Champion is still the fallen fighter.
    Log(losers, losers.color, losers.Champion(), fall);
    AddTo(winners.Champion().kill, 1);
    ++losers.current;
    if (!losers.Beaten()) Enter(losers, winners);
  }

  // The further the loser is outmatched, the more it costs the winner. Gives the end of the duel's line.
  static std::string Fall(Camp& winners, Camp& losers) {
    FengYunPlayer2& winner = winners.Champion();
    const std::string name = ShownNick(winner.nick);
    const int strength = losers.Champion().ce;
    // Whole division: against 100, a winner of 199 leads by 0, one of 250 by 1 and one of 300 by
    // 2. The stronger champion wins, so it is never negative.
    const int lead = strength == 0 ? 0 : (winner.ce - strength) / strength;
    if (lead == 0) return fmt::format("被 <color=red>{}</color> 秒杀", name);

    if (lead >= 2) {
      winner.ce -= strength;
      return fmt::format("自知不敌对手，使出<color=green>舍命一击</color>对<color={}>{}</color>造成{}伤害",
                         winners.color, name, ConvertEventNum(static_cast<float>(strength)));
    }

    const float damage = static_cast<float>(strength) * kSacrificeDamage;
    // Here 250 against 100 costs the winner 30 and leaves 220; at 300 the branch above takes the
    // full 100 and leaves 200.
    winner.ce -= ToInt(damage);
    losers.fortune += kFortunePerSacrifice;
    return fmt::format(
        "在被 <color=black>{}</color> 击败时献祭了自己的全部，触发本{}<color=#B5000B>血色气运</color>Lv.{}"
        "并对目标造成{}伤害",
        name, losers.kind, ToInt(losers.fortune * 100 - 99), ConvertEventNum(damage));
  }

  void Enter(Camp& camp, const Camp& enemy) {
    FengYunPlayer2& fighter = camp.Champion();
    // Three must still stand when a fighter steps up, so a camp that began with only three never
    // gets here.
    if (!boosted_ && camp.Standing().size() == kLastStandFighters) {
      LastStand(camp, enemy);
    } else if (&fighter != boosted_) {
      // The boosted fighter is left out, as his factor already holds the fortune.
      fighter.ce = ToInt(static_cast<float>(fighter.ce) * camp.fortune);
    }
  }

  // Once in a battle, the strongest of a camp's last three grows by how uneven the camps are.
  void LastStand(Camp& camp, const Camp& enemy) {
    FengYunPlayer2* hero = std::ranges::max(camp.Standing(), std::less(), &FengYunPlayer2::ce);
    // With all three at 0 there is nothing to multiply. Returning also keeps `own` above 0 for the
    // division below, and leaves the boost open for a later entry.
    if (hero->ce == 0) return;

    const float own = camp.Strength();
    const float other = std::max(enemy.Strength(), 1.0f);
    // The ratio favours neither side: 200 against 600 and 600 against 200 both give 3. With a
    // fortune of 1.5, a ce of 100 then becomes 450.
    const float ratio = std::max(own, other) / std::min(own, other);
    const float factor = camp.fortune + ratio;
    hero->ce = ToInt(factor * static_cast<float>(hero->ce));
    boosted_ = hero;
    Log(camp, "#0B99B4", *hero,
        fmt::format("在危机时刻领悟了 {}倍<color=purple><size={}>界王拳</size></color>！", ToInt(factor),
                    FormatGeneral(ratio + 50)));
  }

  void Crown(const Camp& camp) {
    record_.win = camp.sign;
    record_.log.push_back(fmt::format("\n{}取得了最后的胜利", CampName(camp.sign)));
    std::string names;
    // FoughtInLastBattle searches for names in this form, so survivors who never duelled are found
    // through this line.
    for (const FengYunPlayer2* fighter : camp.Standing()) names += ">" + ShownNick(fighter->nick) + "<";
    record_.log.push_back("\n" + names + "：这场战斗只是开始，我们还有更多的敌人需要对付。");
  }

  void Log(const Camp& camp, std::string_view color, const FengYunPlayer2& fighter, std::string_view deed) {
    record_.log.push_back(fmt::format("\n{}.{}的 <color={}>{}</color> {}", duel_, CampName(camp.sign), color,
                                      ShownNick(fighter.nick), deed));
  }

  FengYun& record_;
  Camp yunLan_{kYunLan, "#0B99B4", "宗"};
  Camp zhaTian_{kZhaTian, "orange", "帮"};
  int duel_ = 0;
  const FengYunPlayer2* boosted_ = nullptr;
};

}  // namespace

void FightCampBattle(FengYun& record, DateTime now) {
  record.reset = false;
  record.log.clear();
  CampBattle battle(record);
  battle.Fight();
  battle.NameTopThree();

  record.logWin.push_back(record.win);
  record.day = fmt::format("-{}-", now.Day());
  record.upCount = ToInt(record.player.size());
  // Only now, as `battle` points into this vector until the top three are copied.
  record.player.clear();
  AddTo(record.lv, 1);
}

}  // namespace stillpeak
