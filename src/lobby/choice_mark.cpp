/*
 * Tints all the entries alike and then the chosen one, so an earlier choice loses its mark.
 */
#include "lobby/choice_mark.h"

namespace game {

void ChoiceMark::choose(int index) {
  constexpr Color kChosen{0.95f, 0.8f, 0.42f}, kOther{0.79f, 0.8f, 0.96f};
  chosen = index;
  for (const auto& choice : choices) choice->tint = kOther;
  // `at` throws on an index outside the list.
  choices.at(chosen)->tint = kChosen;
}

COMPONENT(ChoiceMark) {
  FIELD(choices);
  FIELD(chosen);
  HANDLER(choose);
}

}  // namespace game
