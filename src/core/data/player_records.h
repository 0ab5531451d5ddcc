#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

// The parts of the player record. Within each, the arrays run in parallel; they are empty until their fill.

namespace game {

/// Status, currencies, amity, map progress and the last known server clock.
struct UserData_UserData {
  // By row of TB_CHARACTER. The level "before" is the one that a level-up on show started from.
  std::vector<int> charidx, charLevel, charbeforeLevel, charExp;
  // By area number - 1.
  std::vector<int> missionChapClearCount;
  std::vector<bool> missionChapOpen;
  // By level number - 1: whether the level is cleared.
  std::vector<bool> missionChapLevelOpen;

  int UserLevel = 0, Userexp = 0;
  int Favorites_character_Number = 0;  ///< A slot.
  int Gold = 0, thir = 0, ethir = 0;
  int Time = 0;  ///< The hour.
  int Week = 0, Year = 0, Mon = 0, Day = 0, Min = 0, Sec = 0;
  int SkipCoupon = 0;
  int aetherRegentAmt = 0, aetherRegentTime = 0, aetherRemainTime = 0, maxaether = 0;
  int mp = 0;  ///< Jewels.
  int logintype = 0;
  std::string UserNick, UserId;
};

/// The cards, by row of TB_CARD_LIST.
struct UserData_Card {
  std::vector<int> idx;      ///< The server's number for the player's copy.
  std::vector<int> Cardidx;  ///< The card number.
  std::vector<int> CardCount, CardLevel;
  std::vector<bool> CardGet;
};

/// The album, in the order of the login's reply.
struct UserData_Album {
  int count = 0;
  std::vector<int> idx;
  std::vector<engine::Ref<engine::Object>> Card;  ///< The entries on the album screen.
  std::vector<bool> CardGet, LoadstateCardGet, CardNew;
};

/// One character's costumes, in the order of TB_COSTUME_DATA.
struct UserData_Costume {
  std::vector<engine::Ref<engine::Object>> Costume;  ///< The parts on the character's figure.
  std::vector<int> FrameType, idx, amount;
  std::vector<bool> slotGet, slotEquip;
};

/// The keywords, by row of TB_KEYWORD_LIST. `loadstate` is the state that the favour page last showed.
struct Userdata_Keyword {
  std::vector<int> Idx, state, loadstate;
};

}  // namespace game
