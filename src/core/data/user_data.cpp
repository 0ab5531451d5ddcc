/*
 * Holds the player's state in memory and gives the rest of the client its reads and writes. Arrays
 * in parallel with a list of ids are searched by id, and map progress is indexed by numbers from
 * 1; neither kind of write adds an entry, so the login fills must size the arrays first. On
 * creation the record registers with `SceneData` and loads the static tables. Setters for header
 * values also redraw the lobby, and opening an area updates the mission screen, through references
 * that are cached once found.
 */
#include "core/data/user_data.h"

#include "core/shell/scene_data.h"
#include "lobby/lobby_screen.h"
#include "missions/mission_screen.h"

namespace game {
namespace {

// An array in parallel with `ids`, accessed by id.

template <class T>
T readById(const std::vector<int>& ids, const std::vector<T>& values, int id) {
  // The position of the id in `ids` is the position of its value, so the two arrays must keep the
  // same length and order. With ids {7, 9} and values {3, 5}, id 9 reads 5 and id 8 reads 0. If an
  // id occurs twice, its first entry is used.
  const auto match = std::ranges::find(ids, id);
  return match == ids.end() ? T{} : values[match - ids.begin()];
}

template <class T>
void writeById(const std::vector<int>& ids, std::vector<T>& values, int id, T value) {
  // Only a write before the fill is logged. An id missing from a filled array is dropped silently,
  // so the caller gets no sign of it.
  if (ids.empty()) return logWarning("UserData: a write for id {} came before its array was filled", id);
  if (const auto match = std::ranges::find(ids, id); match != ids.end()) values[match - ids.begin()] = value;
}

// An array accessed by a number that counts from 1.

template <class T>
bool hasNumber(const std::vector<T>& values, int number) {
  // `std::ssize` gives a signed size, which keeps the comparison with `number` signed. An empty
  // array has no valid number.
  return number >= 1 && number <= std::ssize(values);
}

template <class T>
T readByNumber(const std::vector<T>& values, int number) {
  // Number 1 is entry 0. With three entries, 3 reads the last one, while 0 and 4 give the blank
  // value.
  return hasNumber(values, number) ? values[number - 1] : T{};
}

template <class T>
bool writeByNumber(std::vector<T>& values, int number, T value) {
  if (!hasNumber(values, number)) {
    logWarning("UserData: area or level {} is outside the map's {}", number, values.size());
    return false;
  }
  values[number - 1] = value;
  return true;
}

// The field is written before the redraw, which is passed no value. Without a lobby the value is
// just stored.
void storeAndRedraw(int& field, int value, const Ref<MainCanvasSc>& lobby) {
  field = value;
  if (lobby) lobby->setPointData();
}

}  // namespace

COMPONENT(UserData) {}

UserData& playerRecord() {
  static const Found<UserData> record{"UserData"};
  return *record;
}

void UserData::onCreate() {
  // `OnData` loads another scene when the login is complete, and the record must still be there
  // afterwards.
  object().surviveSceneLoads();
  ibackGround = 0;
  if (sceneData) {
    sceneData->Set_UserData(this);
  } else {
    logWarning("UserData -> NotFound : SceneData");
  }

  const auto read = [](const std::string& path) { return world().resources().readText(path); };
  // Problems come back as a list and are logged one by one; none of them stops the start. An empty
  // table is a warning, any other problem an error.
  for (const auto& [kind, message] : loadTables(*this, read)) {
    using platform::LogLevel;
    platform::writeLog(kind == TableProblem::Kind::Empty ? LogLevel::kWarning : LogLevel::kError, message);
  }
  logDebug("jsonLoadDone");
}

const Ref<MainCanvasSc>& UserData::findLobby() {
  // `SceneData` is asked only while the cached reference is empty, and may have no lobby to give,
  // so callers test the result before they use it.
  if (!mainCanvas && sceneData) mainCanvas = sceneData->Get_MainCanvasSc();
  return mainCanvas;
}

const Ref<Canvas_Mission>& UserData::findMissionScreen() {
  if (!canvas_Mission && sceneData) canvas_Mission = sceneData->Get_Canvas_Mission();
  return canvas_Mission;
}

// Cards

int UserData::Get_CardLevel(int idx) const {
  return readById(userData_Card.Cardidx, userData_Card.CardLevel, idx);
}
int UserData::Get_CardCount(int idx) const {
  return readById(userData_Card.Cardidx, userData_Card.CardCount, idx);
}
bool UserData::Get_Cardget(int idx) const {
  return readById(userData_Card.Cardidx, userData_Card.CardGet, idx);
}
// Turns a card number into the `idx` that the server's card reply gave for it, or 0 while no copy
// has set one.
int UserData::Get_Cardidx(int cardidx) const {
  return readById(userData_Card.Cardidx, userData_Card.idx, cardidx);
}
void UserData::Set_CardLevel(int idx, int value) {
  writeById(userData_Card.Cardidx, userData_Card.CardLevel, idx, value);
}
void UserData::Set_CardCount(int idx, int value) {
  writeById(userData_Card.Cardidx, userData_Card.CardCount, idx, value);
}
void UserData::Set_Cardget(int idx, bool value) {
  writeById(userData_Card.Cardidx, userData_Card.CardGet, idx, value);
}
void UserData::Set_Carddefidx(int cardidx, int idx) {
  writeById(userData_Card.Cardidx, userData_Card.idx, cardidx, idx);
}

// Amity

int UserData::Get_CharLevel(int idx) const {
  return readById(userData_UserData.charidx, userData_UserData.charLevel, idx);
}
int UserData::Get_CharbeforeLevel(int idx) const {
  return readById(userData_UserData.charidx, userData_UserData.charbeforeLevel, idx);
}
int UserData::getCharExp(int idx) const {
  return readById(userData_UserData.charidx, userData_UserData.charExp, idx);
}
void UserData::Set_Charlevel(int idx, int level) {
  writeById(userData_UserData.charidx, userData_UserData.charLevel, idx, level);
}
void UserData::setCharExp(int idx, int Exp) {
  writeById(userData_UserData.charidx, userData_UserData.charExp, idx, Exp);
}
void UserData::set_CharBeforelevel(int idx, int level) {
  writeById(userData_UserData.charidx, userData_UserData.charbeforeLevel, idx, level);
}

// Keywords and stories

int UserData::getKeywordstate(int idx) const {
  return readById(userdata_Keyword.Idx, userdata_Keyword.state, idx);
}
int UserData::getKeywordloadstate(int idx) const {
  return readById(userdata_Keyword.Idx, userdata_Keyword.loadstate, idx);
}
void UserData::setKeywordstate(int idx, int state) {
  writeById(userdata_Keyword.Idx, userdata_Keyword.state, idx, state);
}
void UserData::setKeywordloadstate(int idx, int state) {
  writeById(userdata_Keyword.Idx, userdata_Keyword.loadstate, idx, state);
}

// Unlike the other reads by id, a missing story gives `kUnlistedStory` and not 0, so that it can
// be told from a listed story whose flag is 0.
int UserData::getstorystate(int storyidx) const {
  const auto story = std::ranges::find(user_story_array, storyidx, &Request::Data::UserStory::storyidx);
  return story == user_story_array.end() ? kUnlistedStory : story->openflag;
}

// Changes listed stories only. New ones enter the list through `Set_Userdata_Story`.
void UserData::setstorystate(int storyidx, int storystate) {
  const auto story = std::ranges::find(user_story_array, storyidx, &Request::Data::UserStory::storyidx);
  if (story != user_story_array.end()) story->openflag = storystate;
}

// Map progress

bool UserData::getBattleChapOpen(int area) const {
  return readByNumber(userData_UserData.missionChapOpen, area);
}
int UserData::getBattleClearCount(int area) const {
  return readByNumber(userData_UserData.missionChapClearCount, area);
}
bool UserData::getBattleChapLevelOpen(int level) const {
  // A level past the end of the array reads false, so `markNewAreas` can ask for the level after
  // an area's last without a range check of its own.
  return readByNumber(userData_UserData.missionChapLevelOpen, std::max(level, 1));
}

void UserData::setBattleChapOpen(int area, bool value) {
  // An area outside the map leaves here, before its number can reach the mission screen.
  if (!writeByNumber(userData_UserData.missionChapOpen, area, value)) return;
  // `findMissionScreen` fills `canvas_Mission` as a side effect, which is why the member can be
  // used right after the test.
  if (findMissionScreen()) canvas_Mission->setOpenlock(area);
  const std::string_view truth = value ? "True" : "False";
  logDebug("area : {}, value : {}", area, truth);
  logDebug("userData_UserData.missionChapOpen[{}] = value : {}", area - 1, truth);
}

void UserData::setBattleClearCount(int area, int value) {
  writeByNumber(userData_UserData.missionChapClearCount, area, value);
}
void UserData::setBattleChapLevelOpen(int level, bool value) {
  // The level is not raised to 1 as it is in the read: level 0 is logged and dropped.
  writeByNumber(userData_UserData.missionChapLevelOpen, level, value);
}

// Status. Only the three currencies look for a lobby; the others redraw one that is already known.

void UserData::Set_Gold(int value) { storeAndRedraw(userData_UserData.Gold, value, findLobby()); }
void UserData::Set_thir(int value) { storeAndRedraw(userData_UserData.thir, value, findLobby()); }
void UserData::Set_ethir(int value) { storeAndRedraw(userData_UserData.ethir, value, findLobby()); }
// In `copyStatus` this setter and the next two run before `Set_Gold`. While no lobby is cached
// they only store, and the redraw comes with the gold.
void UserData::setUserexp(int value) { storeAndRedraw(userData_UserData.Userexp, value, mainCanvas); }
void UserData::setmaxaether(int value) { storeAndRedraw(userData_UserData.maxaether, value, mainCanvas); }
void UserData::setUsermp(int value) { storeAndRedraw(userData_UserData.mp, value, mainCanvas); }

void UserData::Set_Current_Char(int slot) {
  Current_Char = slot;
  logDebug("!!!!!!!!!!!!!!!!!!!!!!!!!!!Set_Current_Char : {}", slot);
}

std::optional<DateTime> UserData::serverDate() const {
  // Put together from the separate clock fields on each call. The result is empty when they form
  // no possible date.
  return makeDateTime(Get_Year(), Get_Mon(), Get_Day(), Get_Time(), Get_Min(), Get_Sec());
}

const F_special_event_list_tableC::Array* UserData::runningEvent() const {
  // The date goes on untested, so `firstRunning` gets an empty optional while the clock is unset.
  return firstRunning(f_Special_Event_List_TableC.F_special_event_list_table, serverDate());
}

}  // namespace game
