/*
 * Fills the player record from the login's replies and starts the lobby when they are all in.
 * Where a fill keys its arrays by a static table, it builds them from the table's rows before it
 * copies the reply's values, because the copies only write to existing entries. Each of the nine
 * login parts is then reported to `OnData`, which sets its flag and loads the main scene once no
 * flag is missing. Map progress is filled too, but the login doesn't wait for it. `DataClear`
 * resets the flags and must run before another login.
 */
#include "core/data/user_data.h"
#include "core/shell/scene_data.h"
#include "lobby/lobby_screen.h"
#include "missions/mission_screen.h"

namespace game {
namespace {

using namespace Request;

// The part numbers that `OnData` takes. They are written out because they skip 5 to 7 and don't
// follow the order of the login.
enum Part {
  kCostumes = 0,
  kAlbum = 1,
  kStories = 2,
  kCards = 3,
  kStatus = 4,
  kKeywords = 8,
  kCharacters = 9,
  kFloating = 10,
  kTutorial = 11
};

// Ties a part's number to its flag in the record. The member pointer lets `OnData` and `DataClear`
// walk all the flags in a loop, so a new part needs a row in the table below.
struct LoginPart {
  Part number;
  bool UserData::*arrived;
  std::string_view name;
};

/// In the order in which the login asks for them.
constexpr std::array<LoginPart, 9> kLoginParts{{
    {kStatus, &UserData::Userdata, "UserData"},
    {kCards, &UserData::Card, "Card Data"},
    {kCharacters, &UserData::Characther, "Characther Data"},
    {kCostumes, &UserData::Costume, "Costume Data"},
    {kStories, &UserData::Story, "Story Data"},
    {kFloating, &UserData::Floating, "Floating Data"},
    {kAlbum, &UserData::Album, "Album Data"},
    {kKeywords, &UserData::Keyword, "Keyword Data"},
    {kTutorial, &UserData::tutorial, "tutorial Data"},
}};

// Position 0 logs "Data(1/9) UserData Complete information input. Next Data : Card Data", and
// position 8 names no next part. The next part is simply the following row, even if it has already
// arrived.
void logProgress(std::size_t position) {
  const std::size_t next = position + 1;
  logDebug("Data({}/{}) {} Complete information input.{}", next, kLoginParts.size(),
           kLoginParts[position].name,
           next < kLoginParts.size() ? fmt::format(" Next Data : {}", kLoginParts[next].name) : "");
}

template <class Row>
std::vector<int> idsOf(const std::vector<Row>& rows) {
  std::vector<int> ids;
  ids.reserve(rows.size());
  for (const Row& row : rows) ids.push_back(row.idx);
  return ids;
}

/// Makes each array anew, with `size` blank entries.
template <class... T>
void blank(std::size_t size, std::vector<T>&... arrays) {
  (arrays.assign(size, T{}), ...);
}

// Entry `i` of each array in the slot belongs to the same costume. A character without costumes
// gives a slot with empty arrays.
UserData_Costume costumesOf(int characterId, const std::vector<TB_COSTUME_DATAC::Array>& rows) {
  UserData_Costume slot;
  for (const auto& row : rows) {
    if (row.character_idx != characterId) continue;
    slot.idx.push_back(row.idx);
    slot.FrameType.push_back(row.kind);
  }
  blank(slot.idx.size(), slot.Costume, slot.amount, slot.slotGet, slot.slotEquip);
  return slot;
}

}  // namespace

void UserData::OnData(int part) {
  for (std::size_t i = 0; i < kLoginParts.size(); ++i) {
    if (kLoginParts[i].number != part) continue;
    this->*kLoginParts[i].arrived = true;
    logProgress(i);
  }
  // Checked on every call, so a mark repeated after the ninth would load the scene again. The flag
  // tests in `fillStatus`, `setCharData`, `Set_List_UserData_Costume` and `setFloating` keep their
  // later replies from doing that.
  if (std::ranges::all_of(kLoginParts, [this](const LoginPart& each) { return this->*each.arrived; })) {
    sceneData->Load_Scene_MainRes();
  }
}

void UserData::fillStatus(const LoginReply& login) {
  if (login.userinfo.empty()) {
    logWarning("UserData: the login reply holds no status");
  } else {
    // The parts not named here keep their default of true, so a login copies the whole status.
    copyStatus(login.userinfo.front(), {.skipTickets = true});
  }
  // A later reply still refreshes the status above, but the user id and the mark are set only once
  // per login.
  if (Userdata) return;
  set_UserId(login.user_id);
  OnData(kStatus);
}

void UserData::Set_UserData_Cards(const CReqUserCard& userCard) {
  UserData_Card& cards = userData_Card;
  // Every card in the table gets an entry, so a card that the player lacks reads as not owned,
  // with count 0. The ids must be in place before `copyCards`, which finds its entries by them.
  cards.Cardidx = idsOf(tB_CARD_LISTC.TB_CARD_LIST);
  blank(cards.Cardidx.size(), cards.idx, cards.CardCount, cards.CardLevel, cards.CardGet);
  copyCards(userCard.card);
  OnData(kCards);
}

void UserData::setCharData(const CReqUserCharacter& userCharacter) {
  // The arrays are built once per login; a later reply updates them and keeps the characters that
  // it doesn't mention.
  if (!Characther) {
    UserData_UserData& status = userData_UserData;
    status.charidx = idsOf(tB_CHARACTERC.TB_CHARACTER);
    blank(status.charidx.size(), status.charLevel, status.charbeforeLevel, status.charExp);
    OnData(kCharacters);
  }
  for (const auto& character : userCharacter.character) {
    if (!rowByIdx(tB_CHARACTERC.TB_CHARACTER, character.character_id)) continue;
    copyAmity(character);
    // Must follow `copyAmity`: the level "before" takes the level just copied, so the two start
    // out equal.
    set_CharBeforelevel(character.character_id);
    // Only a character with a slot can become the favourite, who is also put on show. If several
    // are marked, the last one wins.
    if (const auto slot = slotOfCharacter(character.character_id); slot && character.favor == 1) {
      Set_Favorites_character_Number(*slot);
      Set_Current_Char(*slot);
    }
  }
}

void UserData::Set_List_UserData_Costume(const CReqUserCostume& userCostume) {
  if (!Costume) {
    // The slots are appended in the order of `kHomeCharacters`, which makes a character's place
    // there the index into the list. The flag test above keeps a second reply from appending them
    // again.
    for (const HomeCharacter& character : kHomeCharacters) {
      List_UserData_Costume.push_back(costumesOf(character.id, tB_COSTUME_DATAC.TB_COSTUME_DATA));
    }
    OnData(kCostumes);
  }
  copyCostumes(userCostume.usercostume);
}

void UserData::Set_Userdata_Story(const CReqUserStory& userStory) {
  for (const auto& story : userStory.story) {
    user_story_array.push_back({.storyidx = story.storyidx, .openflag = story.openflag});
  }
  OnData(kStories);
}

void UserData::setFloating(const CReqUserFloating& userFloating) {
  // The reply goes straight to the lobby and is not kept in the record. Without a lobby the part
  // still counts as arrived.
  if (findLobby()) mainCanvas->Floating(userFloating);
  if (!Floating) OnData(kFloating);
}

void UserData::Set_UserData_Card(const CReqUserAlbum& useralbum) {
  UserData_Album& album = userData_Album;
  album.idx.clear();
  // The ids take the reply's order, which `copyAlbum` depends on when it pairs entries by
  // position.
  for (const auto& entry : useralbum.useralbum) album.idx.push_back(entry.albumidx);
  album.count = static_cast<int>(album.idx.size());
  blank(album.idx.size(), album.Card, album.CardGet, album.CardNew);
  copyAlbum(useralbum.useralbum);
  // Taken after the copy, as a snapshot of the obtained marks at login; `copyAlbum` calls made
  // later don't touch it.
  album.LoadstateCardGet = album.CardGet;
  OnData(kAlbum);
}

void UserData::setMissionKeyword(const CReqUserKeyword& userKeyword) {
  for (const auto& entry : userKeyword.userkeyword) {
    for (int number : {entry.idx, entry.characteridx, entry.keywordidx, entry.openflag})
      logDebug("{}", number);
  }
  // The states stay 0: the favour page asks for those of one character when it opens.
  userdata_Keyword.Idx = idsOf(tB_KEYWORD_LISTC.TB_KEYWORD_LIST);
  blank(userdata_Keyword.Idx.size(), userdata_Keyword.state, userdata_Keyword.loadstate);
  OnData(kKeywords);
}

// Only the arrival counts here; the reply's content is not read.
void UserData::setTutorialData(const CReqUserTutorial&) { OnData(kTutorial); }

void UserData::BattleData(const CReqUserMapList& data) {
  // `std::exchange` sets the flag and returns its old value, so only the first reply after a clear
  // creates the arrays. Later replies add to the progress already there.
  if (!std::exchange(battlesetting, true)) {
    UserData_UserData& status = userData_UserData;
    blank(tB_MAPC.TB_MAP.size(), status.missionChapOpen, status.missionChapClearCount);
    blank(tB_MAP_STORYC.TB_MAP_STORY.size(), status.missionChapLevelOpen);
  }
  for (const auto& area : data.user_map_list) {
    setBattleChapOpen(area.map_idx, true);
    setBattleClearCount(area.map_idx, area.clear_count);
    for (int level : area.clear_level) setBattleChapLevelOpen(level, true);
  }
  // The test also fills `canvas_Mission`, which `markNewAreas` uses without a check.
  if (findMissionScreen()) markNewAreas();
}

/// An area is new from when the one before it is finished until its own first level is cleared.
void UserData::markNewAreas() {
  const auto& areas = tB_MAPC.TB_MAP;
  // The last area has no successor to mark. Adding to `i`, instead of subtracting from the
  // unsigned size, also keeps an empty table from entering the loop.
  for (std::size_t i = 0; i + 1 < areas.size(); ++i) {
    const auto& before = areas[i];
    // Levels are numbered on from one area to the next. If area 1 ends at level 10, area 2 is new
    // while level 10 is cleared and level 11 is not.
    if (getBattleChapLevelOpen(before.lv_max) && !getBattleChapLevelOpen(before.lv_max + 1)) {
      canvas_Mission->setOpenNew(before.stage + 1);
    } else {
      canvas_Mission->setNewClear(before.stage + 1);
    }
  }
}

void UserData::DataClear() {
  // Besides restarting the count, this lets the fills that test their flag build their arrays
  // again.
  for (const LoginPart& part : kLoginParts) this->*part.arrived = false;
  battlesetting = false;
  // The fills append to this list and the next, so old entries would stay in front of the new
  // ones.
  List_UserData_Costume.clear();
  user_story_array.clear();

  // No login fill is sure to overwrite these, so the next account would inherit them.
  UserData_UserData& status = userData_UserData;
  // Until `BattleData` sizes them again, reads of these arrays give 0 or false, and writes are
  // logged and skipped.
  blank(0, status.missionChapOpen, status.missionChapClearCount, status.missionChapLevelOpen);
  status.Favorites_character_Number = Current_Char = MonsterInvasionState = 0;
}

}  // namespace game
