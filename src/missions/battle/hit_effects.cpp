/*
 * Shows the outcome of a blow: DamegeNumber lays out digits, throws them up and lets them fall,
 * and Hitanimation plays a flash. Each is driven by onFrame and destroys its own object when it is
 * done. A number of kind kWound also steers the battle, since the end of its flight sets UserTurn.
 */
#include "missions/battle/hit_effects.h"

#include "missions/battle/battle.h"

namespace game {
namespace {

constexpr std::array kDigitWords{"zero", "one", "two",   "three", "four",
                                 "five", "six", "seven", "eight", "nine"};
// Indexed by DamegeNumber::Kind, so the order must follow that enum: a wound is red, a heal green,
// a critical hit gold.
constexpr std::array kColorOfKind{DigitColor::kCream, DigitColor::kRed, DigitColor::kGreen,
                                  DigitColor::kGold};

constexpr float kLeap = 3;
constexpr float kDrift = -0.5f;
constexpr float kGravity = 5;

}  // namespace

// A red 7 gives "img_seven3", since kRed has the value 3.
std::string digitPicture(int digit, DigitColor color) {
  if (digit < 0 || digit > 9) return digitPicture(0, DigitColor::kCream);
  return fmt::format("PatchRes/Ui/Number/img_{}{}", kDigitWords[digit], static_cast<int>(color));
}

COMPONENT(DamegeNumber) {
  FIELD(places);
  FIELD(digits);
  FIELD(accents);
}

void DamegeNumber::setDamege(int number, int type, BattleMode& Sc) {
  Type = type;
  battle = Sc;
  Fx = kDrift;
  Fy = kLeap;

  // At least one place must be filled, because the number of empty ones serves below as the index
  // of the first digit.
  const auto values = placeDigits(number);
  for (int place = 0; place < kNumberPlaces; ++place) {
    places[place]->color = values[place] ? kWhite : kTransparent;
    if (values[place]) places[place]->setSprite(numberset(*values[place], type));
  }
  // The empty places are all on the left, so the rest is moved to the middle.
  const Object& first = places[std::ranges::count(values, std::optional<int>{})]->object();
  // With the first digit at 20 and the last at 60, the parent moves to -40, which brings their
  // middle to 0.
  digits->position.x = -(first.position.x + places.back()->object().position.x) / 2;
  for (int kind = 0; kind < kKindCount; ++kind) accents[kind]->setActive(kind == type);
}

std::string DamegeNumber::numberset(int number, int type) {
  const bool known = type >= 0 && type < kKindCount;
  return known ? digitPicture(number, kColorOfKind[type]) : digitPicture(0, DigitColor::kCream);
}

void DamegeNumber::onFrame() {
  if (battle && battle->held()) return;
  // Fy falls from 3 to below -3 at 5 per second, so the flight takes about 1.2 seconds, not
  // counting time in which the battle is held.
  if (Fy < -kLeap) {
    if (Type == kWound) battle->UserTurn = true;
    return object().destroy();
  }
  Fy -= kGravity * deltaTime();
  object().position += Vec2{Fx, Fy};
}

COMPONENT(Hitanimation) { FIELD(animator); }

void Hitanimation::sethitanimation(int type) {
  animator->setController(fmt::format("PatchRes/FX/Eff{}", type));
}

void Hitanimation::onFrame() {
  if (isSpent(*animator)) object().destroy();
}

}  // namespace game
