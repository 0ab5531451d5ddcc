#pragma once

#include <map>
#include <set>

#include "core/game.h"

namespace game {

/// Stands in for the mission screen: keeps the marks of its areas.
class Canvas_Mission : public Component {
 public:
  void setOpenlock(int area) { unlocked.insert(area); }
  void setOpenNew(int area) { newMarks[area] = true; }
  void setNewClear(int area) { newMarks[area] = false; }

  std::set<int> unlocked;
  std::map<int, bool> newMarks;
};

}  // namespace game
