#pragma once

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace server {

/// Wall time, as the player's own clock shows it: days turn at their midnight.
using Time = std::chrono::local_seconds;

inline constexpr char kGuestName[] = "guest";

enum class ItemType { Currency = 1, Card = 2, Story = 3, Amity = 4, Costume = 5 };

/// The ids of `ItemType::Currency`.
enum Currency : int { kExp = 0, kAether = 1, kTher = 2, kGold = 3, kSkipTicket = 4 };

/// An amount of something that can be given or paid.
struct Item {
  ItemType type{};
  int id = 0;
  int amount = 0;

  bool operator==(const Item&) const = default;
};
using Items = std::vector<Item>;

constexpr Item currency(Currency id, int amount) { return {ItemType::Currency, id, amount}; }
constexpr Item card(int number, int copies = 1) { return {ItemType::Card, number, copies}; }
constexpr Item costume(int number) { return {ItemType::Costume, number, 1}; }

/// A level and the points earned since reaching it.
struct Progress {
  int level = 1;
  int points = 0;

  bool operator==(const Progress&) const = default;
};

/// A card stays owned when its copies are spent.
struct Card {
  int count = 0;
  int level = 1;

  bool operator==(const Card&) const = default;
};

struct Costume {
  int amount = 1;
  bool worn = false;

  bool operator==(const Costume&) const = default;
};

enum class StoryState { Locked, Open, Read };
enum class KeywordState { Locked, Unpaid, Paid, Rewarded };

/// A stage that was paid for and whose outcome is still to be reported. Level 0 is no battle.
struct Battle {
  int level = 0;
  int character = 0;

  bool operator==(const Battle&) const = default;
};

struct Episode {
  int character = 0;
  Time start;
  Time end;

  bool operator==(const Episode&) const = default;
};

/// A reward floating in the lobby.
struct Bubble {
  int row = 0;  ///< `TB_FLOATING.idx`
  int amount = 0;

  bool operator==(const Bubble&) const = default;
};

struct Mail {
  std::string sender;
  std::string title;
  std::string body;
  Items gifts;     ///< At most three.
  Time expires{};  ///< The epoch for a mail that is kept until it is taken.
  bool read = false;

  bool operator==(const Mail&) const = default;
};

/// A board that is stamped once a day.
struct StampBoard {
  int stamps = 0;
  Time lastStamp{};

  bool operator==(const StampBoard&) const = default;
};

/// Everything the game remembers of one player. What a map does not hold is at its starting value.
struct Player {
  std::string name = kGuestName;
  Progress user;
  int gold = 0;
  int ther = 0;
  int mp = 0;
  int skipTickets = 0;
  int aether = 0;
  Time aetherStepStart{};

  int favourite = 0;
  std::map<int, Progress> amity;         ///< By character id.
  std::map<int, Card> cards;             ///< By card number.
  std::map<int, Costume> costumes;       ///< By costume number.
  std::map<int, StoryState> stories;     ///< By story number.
  std::map<int, KeywordState> keywords;  ///< Those paid for, by keyword id.
  std::set<int> seenAlbumEntries;

  std::set<int> openAreas;
  std::set<int> clearedLevels;
  std::map<int, int> areaClears;
  Battle battle;
  std::map<int, Episode> episodes;  ///< Those running, by `TB_EPISODE.idx`.

  std::map<int, Bubble> bubbles;  ///< By slot.
  Time nextBubble{};
  Time invasionEnds{};  ///< An invasion is under way until then.
  Time nextInvasion{};
  Time timedDrawOpens{};

  std::map<int, Mail> mail;  ///< By mail id.
  int lastMailId = 0;
  StampBoard daily;
  StampBoard specialDaily;
  int eventPoints = 0;
  int eventGoodsTaken = 0;  ///< The goods are taken in order.
  bool couponUsed = false;

  bool operator==(const Player&) const = default;
};

}  // namespace server
