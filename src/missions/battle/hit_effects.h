#pragma once

#include "core/game.h"
#include "missions/battle/battle_rules.h"

namespace game {

class BattleMode;

/// The colours in which digits are drawn; each value is the suffix of its pictures.
enum class DigitColor { kCream = 1, kGold, kRed, kGreen };

/// The picture of a digit. What is no digit gets the cream zero.
std::string digitPicture(int digit, DigitColor color);

/// A number that leaps from a hit or a heal. That of the monster's attack ends the monster's turn as it goes.
class DamegeNumber : public Component {
 public:
  enum Kind { kHit, kWound, kHeal, kCritical, kKindCount };

  void setDamege(int number, int type, BattleMode& Sc);
  static std::string numberset(int number, int type);

  std::array<Ref<Image>, kNumberPlaces> places;  ///< Highest first.
  Ref<Object> digits;                            ///< Their parent.
  std::array<Ref<Object>, kKindCount> accents;   ///< What each kind adds to its digits.
  int Type = kHit;

 private:
  void onFrame() override;

  Ref<BattleMode> battle;
  float Fx = 0, Fy = 0;  ///< The step of one frame.
};

/// A flash that plays once where a blow lands.
class Hitanimation : public Component {
 public:
  void sethitanimation(int type);
  /// An effect's pictures are all over by the middle of its animation.
  static bool isSpent(const Animator& effect) { return effect.normalizedTime() > 0.5f; }

  Ref<Animator> animator;

 private:
  void onFrame() override;
};

}  // namespace game
