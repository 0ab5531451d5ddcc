/*
 * Gathers level, weekday, amity and owned cards from the player record into one Party for the
 * battle.
 */
#include "missions/battle/party.h"

#include "core/data/user_data.h"

namespace game {

Party partyOf(const UserData& record, int teammate) {
  Party party{.userLevel = record.Get_UserLevel(), .teammate = teammate, .weekday = record.Get_Week()};
  for (int slot = 0; slot < kSlotCount; ++slot) {
    party.amity[slot] = record.Get_CharLevel(characterInSlot(slot));
  }
  for (const auto& row : record.tB_CARD_CHARACTERC.TB_CARD_CHARACTER) {
    // A card at level 3 takes its hp and power from a level 3 row; rows for other levels are
    // passed over.
    if (record.Get_Cardget(row.idx) && record.Get_CardLevel(row.idx) == row.level) {
      party.cards.push_back({row.idx, row.hp, row.power});
    }
  }
  return party;
}

}  // namespace game
