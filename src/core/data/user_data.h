#pragma once

#include "core/data/characters.h"
#include "core/data/player_records.h"
#include "core/data/tables/date_time.h"
#include "core/data/tables/tables.h"
#include "core/game.h"
#include "core/net/replies.h"

namespace game {

class Canvas_Mission;
class MainCanvasSc;
class SceneData;

/// The parts of a status that only some replies have a say in: `copyStatus(status, {.name = false})`.
struct StatusParts {
  bool ther = true, name = true, skipTickets = false;
};

/// How much of each card record a card copy takes; each choice includes those before it.
enum class CardCopy { kCountAndLevel, kAlsoOwned, kAlsoCopyNumber };

/// The player record: the client's copy of the player's state on the server, and the owner of the static
/// tables.
///
/// Operations by id give 0 or false for an id that the record lacks, and then change nothing.
class UserData : public Component, public Tables {
 public:
  static constexpr int kUnlistedStory = 99;

  // Cards, by card number.
  int Get_CardLevel(int idx) const;
  int Get_CardCount(int idx) const;
  bool Get_Cardget(int idx) const;
  int Get_Cardidx(int cardidx) const;
  void Set_CardLevel(int idx, int value);
  void Set_CardCount(int idx, int value);
  void Set_Cardget(int idx, bool value);
  void Set_Carddefidx(int cardidx, int idx);

  // Amity, by character id.
  int Get_CharLevel(int idx) const;
  int Get_CharbeforeLevel(int idx) const;
  int getCharExp(int idx) const;
  void Set_Charlevel(int idx, int level);
  void setCharExp(int idx, int Exp);
  void set_CharBeforelevel(int idx) { set_CharBeforelevel(idx, Get_CharLevel(idx)); }
  void set_CharBeforelevel(int idx, int level);

  // Keywords and stories, by their ids.
  int getKeywordstate(int idx) const;
  int getKeywordloadstate(int idx) const;
  void setKeywordstate(int idx, int state);
  void setKeywordloadstate(int idx, int state);
  int getstorystate(int storyidx) const;
  void setstorystate(int storyidx, int storystate);

  // Map progress. Areas and levels count from 1; a write outside the tables is logged and skipped.
  bool getBattleChapOpen(int area) const;
  int getBattleClearCount(int area) const;
  /// Whether the level is cleared. Anything below 1 reads level 1.
  bool getBattleChapLevelOpen(int level) const;
  /// Also takes the area's lock mark off the mission screen, whatever the value.
  void setBattleChapOpen(int area, bool value);
  void setBattleClearCount(int area, int value);
  void setBattleChapLevelOpen(int level, bool value);

  // Values whose setters redraw the lobby's header.
  int Get_Gold() const { return userData_UserData.Gold; }
  int Get_thir() const { return userData_UserData.thir; }
  int Get_ethir() const { return userData_UserData.ethir; }
  int getUserexp() const { return userData_UserData.Userexp; }
  int getmaxaether() const { return userData_UserData.maxaether; }
  int getUsermp() const { return userData_UserData.mp; }
  void Set_Gold(int value);
  void Set_thir(int value);
  void Set_ethir(int value);
  void setUserexp(int value);
  void setmaxaether(int value);
  void setUsermp(int value);

  // Plain values.
  int Get_UserLevel() const { return userData_UserData.UserLevel; }
  void Set_UserLevel(int value) { userData_UserData.UserLevel = value; }
  int getaetherRegentAmt() const { return userData_UserData.aetherRegentAmt; }
  void setaetherRegentAmt(int value) { userData_UserData.aetherRegentAmt = value; }
  int getaetherRegentTime() const { return userData_UserData.aetherRegentTime; }
  void setaetherRegentTime(int value) { userData_UserData.aetherRegentTime = value; }
  void setaetherRemainTime(int value) { userData_UserData.aetherRemainTime = value; }
  int getSkipCouopn() const { return userData_UserData.SkipCoupon; }
  void setSkipCoupon(int value) { userData_UserData.SkipCoupon = value; }
  const std::string& Get_UserNick() const { return userData_UserData.UserNick; }
  void Set_UserNick(std::string value) { userData_UserData.UserNick = std::move(value); }
  const std::string& get_UserId() const { return userData_UserData.UserId; }
  void set_UserId(std::string value) { userData_UserData.UserId = std::move(value); }
  int getlogintype() const { return userData_UserData.logintype; }
  void setlogintype(int value) { userData_UserData.logintype = value; }
  int Get_Favorites_character_Number() const { return userData_UserData.Favorites_character_Number; }
  void Set_Favorites_character_Number(int slot) { userData_UserData.Favorites_character_Number = slot; }
  int Get_Current_Char() const { return Current_Char; }
  void Set_Current_Char(int slot);
  int getMonsterInvasionState() const { return MonsterInvasionState; }
  void setMonsterInvasionState(int value) { MonsterInvasionState = value; }
  int get_iBackGround() const { return ibackGround; }
  void set_iBackGround(int value) { ibackGround = value; }

  // The server's clock as of its last reply. `Time` is the hour and `Week` the weekday code.
  int Get_Year() const { return userData_UserData.Year; }
  int Get_Mon() const { return userData_UserData.Mon; }
  int Get_Day() const { return userData_UserData.Day; }
  int Get_Time() const { return userData_UserData.Time; }
  int Get_Min() const { return userData_UserData.Min; }
  int Get_Sec() const { return userData_UserData.Sec; }
  int Get_Week() const { return userData_UserData.Week; }
  void Set_Year(int value) { userData_UserData.Year = value; }
  void Set_Mon(int value) { userData_UserData.Mon = value; }
  void Set_Day(int value) { userData_UserData.Day = value; }
  void Set_Time(int value) { userData_UserData.Time = value; }
  void Set_Min(int value) { userData_UserData.Min = value; }
  void Set_Sec(int value) { userData_UserData.Sec = value; }
  void Set_Week(int value) { userData_UserData.Week = value; }
  /// Nothing until the clock has been set.
  std::optional<DateTime> serverDate() const;
  /// The special event whose period holds the server date, or null.
  const F_special_event_list_tableC::Array* runningEvent() const;

  // The copies that reply handlers share (user_data_copies.cpp). What a reply leaves out stays as it is.
  void copyStatus(const Request::Data::UserInfo& status, StatusParts parts = {});
  void copyStatus(const Request::One<Request::Data::UserInfo>& status, StatusParts parts = {});
  void copyStatus(const Request::List<Request::Data::UserInfo>& list, StatusParts parts = {});
  void copyCards(const Request::List<Request::Data::UserCard>& cards,
                 CardCopy extent = CardCopy::kAlsoCopyNumber);
  /// The obtained and new marks, by position.
  void copyAlbum(const Request::List<Request::Data::UserAlbum>& entries);
  void copyCostumes(const Request::List<Request::Data::UserCostume>& costumes);
  /// Amity level and experience; the level "before" stays.
  void copyAmity(const Request::Data::UserCharacter& character);
  /// False, and the clock stays as it was, if the reply holds an impossible date.
  bool copyClock(const Request::CReqServerTime& time);

  // The fills (user_data_fills.cpp). Nine of them mark a part of the login; the last mark loads the lobby.
  void OnData(int part);
  void Set_userData_UserData(const Request::CReqDeviceLogin& devicelogin) { fillStatus(devicelogin); }
  void Set_userData_UserData_SNS(const Request::CReqUserSnsLogin& devicelogin) { fillStatus(devicelogin); }
  void Set_UserData_Cards(const Request::CReqUserCard& userCard);
  void setCharData(const Request::CReqUserCharacter& userCharacter);
  void Set_List_UserData_Costume(const Request::CReqUserCostume& userCostume);
  void Set_Userdata_Story(const Request::CReqUserStory& userStory);
  void setFloating(const Request::CReqUserFloating& userFloating);
  void Set_UserData_Card(const Request::CReqUserAlbum& useralbum);
  void setMissionKeyword(const Request::CReqUserKeyword& userKeyword);
  void setTutorialData(const Request::CReqUserTutorial& userTutorial);
  void BattleData(const Request::CReqUserMapList& data);
  /// Readies the record for another login: drops whatever that login's fills would not replace.
  void DataClear();

  Found<SceneData> sceneData{"SceneData"};
  Ref<MainCanvasSc> mainCanvas;
  Ref<Canvas_Mission> canvas_Mission;

  UserData_UserData userData_UserData;
  UserData_Card userData_Card;
  UserData_Album userData_Album;
  std::vector<UserData_Costume> List_UserData_Costume;  ///< By slot.
  std::vector<Request::Data::UserStory> user_story_array;
  Userdata_Keyword userdata_Keyword;
  int Current_Char = 0;          ///< The slot on show in the lobby.
  int MonsterInvasionState = 0;  ///< 1 while an invasion is waiting.
  int ibackGround = 0;

  // The parts of the login that have arrived.
  bool Userdata = false, Card = false, Characther = false, Costume = false, Story = false;
  bool Floating = false, Album = false, Keyword = false, tutorial = false;
  bool battlesetting = false;  ///< The map-progress arrays exist.

 protected:
  void onCreate() override;

 private:
  /// The cached screen, asked of `SceneData` again if it is missing.
  const Ref<MainCanvasSc>& findLobby();
  const Ref<Canvas_Mission>& findMissionScreen();

  void fillStatus(const Request::LoginReply& login);
  void markNewAreas();
};

/// The record on the object "UserData", for code that holds no reference of its own.
UserData& playerRecord();

}  // namespace game
