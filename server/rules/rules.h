#pragma once

#include "server/rules/turn.h"
#include "server/starter.h"

/// The rules of the game, by source file. Those that take a `Turn&` may refuse; the others only answer.
namespace server {

using game::allMatches;
using game::firstMatch;
using game::rowByIdx;

// accounts.cpp
void logInByDevice(Turn& turn, const std::string& deviceId);
void logInBySignIn(Turn& turn, int service, const std::string& user);
void linkSignIn(Turn& turn, int service, const std::string& user);
void checkName(Turn& turn, const std::string& name);
void setName(Turn& turn, const std::string& name);

// items.cpp
/// The rows of a reward that are always given.
Items fixedItems(const Rulebook& book, int rewardId);
/// Those, and one of its other rows by lot.
Items rollReward(Turn& turn, int rewardId);
void give(Turn& turn, const Items& items);
/// Rolls a reward, gives it, and reports it in the outcome.
void award(Turn& turn, int rewardId);
void pay(Turn& turn, const Item& price);
int maxAether(const Player& player);
void regenerateAether(Turn& turn);

// levels.cpp
void gainExperience(Turn& turn, int points);
void gainAmity(Turn& turn, int character, int points);
int amityLevel(const Player& player, int character);
std::vector<const CharacterRow*> homeCharacters(const Rulebook& book);
const CharacterRow& homeCharacter(const Rulebook& book, int character);
/// Whether the user level has opened this character.
bool hasJoined(const Turn& turn, int character);
void takeAlong(Turn& turn, int character);
void chooseFavourite(Turn& turn, int character);

// collection.cpp
enum class AlbumState { Locked, New, Seen };
void levelUpCard(Turn& turn, int ownedId, int number);
void viewCard(Turn& turn, int number);
void viewCostume(Turn& turn, int number);
void wearCostume(Turn& turn, int number);
void takeOffCostume(Turn& turn, int number);
AlbumState albumState(const Player& player, const AlbumRow& entry);
void viewAlbumEntry(Turn& turn, int id);

// stories.cpp
void unlockStory(Turn& turn, int number, int offeredTher);
void finishStory(Turn& turn, int number);
KeywordState keywordState(const Player& player, const KeywordRow& keyword);
void listKeywords(Turn& turn, int characterOrAll);
void buyKeyword(Turn& turn, int id);
void finishKeywordTalk(Turn& turn, int id);

// lobby.cpp
void floatBubbles(Turn& turn);
void popBubble(Turn& turn, int slot);
/// Null at a user level that monsters leave alone.
const InvaderRow* invader(const Turn& turn);
void watchForInvasion(Turn& turn);
void repelInvasion(Turn& turn);

// battles.cpp
void openArea(Turn& turn, int area);
void startBattle(Turn& turn, int area, int level, int character);
void winBattle(Turn& turn);
void loseBattle(Turn& turn);
void skipBattles(Turn& turn, int area, int level, int character, int count);

// episodes.cpp
void startEpisode(Turn& turn, int id, int character);
void endEpisode(Turn& turn, int id, int quickFinish);

// market.cpp
void buyGoods(Turn& turn, int id, int count);
void buyPersonalGoods(Turn& turn, int id, int slot);
void buyScout(Turn& turn, int id);

// mail.cpp
void sendMail(Turn& turn, const starter::Letter& letter, const Items& gifts);
void discardExpiredMail(Turn& turn);
void readMail(Turn& turn, int id);
void takeMail(Turn& turn, int id);
void redeemCoupon(Turn& turn, const std::string& code);

// events.cpp
/// A stamp board as the player finds it today.
struct BoardState {
  int stamps;
  bool due;
};
BoardState dailyBoard(const Turn& turn);
void stampDailyBoard(Turn& turn);
const SpecialDailyRow* runningSpecialDaily(const Turn& turn);
BoardState specialBoard(const Turn& turn, const SpecialDailyRow& event);
void stampSpecialBoard(Turn& turn, int id);
/// The id of the point event, or 0 when none runs.
int runningEvent(const Turn& turn);
/// In the order in which they are taken.
std::vector<const GoodsRow*> eventGoods(const Turn& turn);
void earnEventPoint(Turn& turn);
void visitEvent(Turn& turn, int id);
void takeEventGoods(Turn& turn, int event, int goods);

/// `TB_GOODS.kind`
enum GoodsKind : int { kItemGoods = 1, kDrawGoods = 2, kTenDrawGoods = 3, kEventGoods = 5 };

}  // namespace server
