#pragma once

#include "core/data/user_data.h"
#include "missions/battle/battle_rules.h"

// What the tables and the player's progress say about the battle map. Levels are numbered across all areas.

namespace game {

using AreaRow = TB_MAPC::Array;

inline constexpr int kAreasPerPage = 8;

/// Level 1 is always open, and any other once the one before it is cleared.
bool isLevelOpen(const UserData& record, int level);
/// The last of the area's run of open levels, or its first level if none is open.
int furthestLevel(const UserData& record, const AreaRow& area);

/// The medal for having cleared an area so many times, or null. The two pages of the map share their medals.
const TB_MAP_CONTRIBUTEC::Array* contributionMedal(const Tables& tables, int area, int clearCount);

/// Which of the conditions for opening an area the player meets.
struct AreaConditions {
  bool price = true;
  std::array<bool, 2> characters{true, true};
  bool previousArea = true;
};

/// `area` is a row of the record's own table.
AreaConditions areaConditions(const UserData& record, const AreaRow& area);

/// Takes in the map list that was asked for after a stage.
void takeMapProgress(const Request::CReqUserMapList& data);

}  // namespace game
