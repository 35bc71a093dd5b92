/*
 * Dresses, places and tints the two figures on the fight panel, keeping no state of its own. Stand
 * sets up a new pair and ends in the neutral pose; Pose and ShowFoeBeaten then change them as the
 * replay goes on.
 */
#include "combat/fight_figures.hpp"

#include <ranges>

#include "core/player.hpp"
#include "engine/pictures.hpp"
#include "engine/runtime.hpp"
#include "engine/utf8.hpp"
#include "progression/rules/wardrobe.hpp"
#include "shell/model_view.hpp"

namespace stillpeak::fight_figures {
namespace {

constexpr float kFacingTheFoe = 35;  // degrees
constexpr float kLunge = 56;
constexpr float kRecoil = 14;
constexpr engine::Color kShadow{70, 80, 100, 130};

// A name ends in what the creature is, so its last character that has a picture decides.
std::string FoePicture(std::string_view name) {
  // Decoded first, because walking backwards over UTF-8 bytes would cut characters apart.
  const std::u32string characters = engine::DecodeUtf8(name);
  for (const char32_t character : characters | std::views::reverse) {
    std::string path = "UI/Foe/" + engine::EncodeUtf8({&character, 1});
    if (Engine().pictures().Has(path)) return path;
  }
  return "UI/Foe/Default";
}

}  // namespace

void Stand(Node fighting, std::string_view foeName) {
  const Node hero = fighting.Find("Hero");
  hero.SetActive(Player().loger.showmode);
  hero.SetYaw(kFacingTheFoe);
  PutModel(hero, "AModel/", ModelOnShow(Player().loger));
  fighting.Find("Foe").SetPicture(FoePicture(foeName));
  Pose(fighting, Striker::Nobody);
}

void Pose(Node fighting, Striker striker) {
  // The sign moves both figures the same way. When the player strikes, the hero goes to 56 and the
  // foe to 14; when the foe strikes, they go to -14 and -56. With nobody striking, both return to
  // 0.
  const float towardsFoe = striker == Striker::Player ? 1 : striker == Striker::Foe ? -1 : 0;
  fighting.Find("Hero").SetPosition({towardsFoe * (striker == Striker::Player ? kLunge : kRecoil), 0});
  fighting.Find("Foe").SetPosition({towardsFoe * (striker == Striker::Foe ? kLunge : kRecoil), 0});
  fighting.Find("Foe/Slash").SetActive(striker == Striker::Player);
}

void ShowFoeBeaten(Node fighting, bool beaten) {
  fighting.Find("Foe").SetTint(beaten ? kShadow : engine::kWhite);
}

}  // namespace stillpeak::fight_figures
