#pragma once

#include "missions/battle/battle_rules.h"

namespace game {

class UserData;

inline constexpr int kNoTeammate = -1;

/// The player's side as the record has it, with the teammate in that slot.
Party partyOf(const UserData& record, int teammate);

}  // namespace game
