#pragma once

#include "core/game.h"

namespace game {

struct Tables;

/// A line that a home character may say.
struct TalkData {
  int comment = 0;  ///< Its id among the talk texts.
  int face = 0;     ///< The face animation; 0 for none.
  int emotion = 0;
  std::string voice;
};

/// The lines that `speaker` has for that weekday code and hour, in table order.
std::vector<TalkData> talkLines(const Tables& tables, int speaker, int weekday, int hour);

}  // namespace game
