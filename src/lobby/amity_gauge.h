#pragma once

#include "core/game.h"

namespace game {

class UserData;
struct Tables;

inline constexpr int kTopUserLevel = 20, kTopAmityLevel = 10;
/// The `kind` of the curve rows that are for amity levels.
inline constexpr int kAmityCurve = 1;

/// The points that lead from a user level to the next, by the first curve row of any kind; 0 without a row.
int experienceNeeded(const Tables& tables, int level);
/// The same for an amity level.
int amityNeeded(const Tables& tables, int level);

/// From 0 to 1. With nothing `needed`, as for a missing row, it is 0.
float progress(int amount, int needed);
/// Fills a gauge with that, and writes its truncated percentage.
void showProgress(Image& gauge, Text& percent, int amount, int needed);

/// The lobby's gauge of the current home character's amity.
class Amity : public Component {
 public:
  /// By slot, or by character id from 100 on.
  void func(int charidx);

  Ref<Image> amityV;
  Ref<Text> Leveltext, Percenttxt;
  int nowchar = 0;  ///< The character id last shown.

 private:
  Found<UserData> userData{"UserData"};
};

}  // namespace game
