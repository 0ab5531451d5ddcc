/*
 * Fixed values for the server's rules, all known at compile time and with no state behind them.
 * Durations are chrono types, so a sum of them cannot mix up units. Some reward ids are plain
 * constants; small functions work out others from a base and a number, which gives each kind its
 * own stretch of ids.
 */
#pragma once

#include <chrono>

/// The numbers and texts that none of the client's tables holds. A reward is a `TB_REWARD_LIST.reward_id`.
namespace server::starter {

using namespace std::chrono_literals;

// A new account.
constexpr int kKitReward = 9001;
constexpr int kKitJewels = 30;
constexpr int kFirstStory = 10002;
constexpr int kFirstArea = 1;
constexpr int kFirstFavourite = 1007;
constexpr std::size_t kMaxNameLength = 12;

// Aether.
constexpr int kBaseMaxAether = 3000;
constexpr int kMaxAetherPerLevel = 100;
constexpr int kAetherPerStep = 10;
// With 10 points to a step, the base maximum of 3000 equals 300 steps, or 50 minutes.
constexpr std::chrono::seconds kAetherStep = 10s;

// The lobby.
constexpr int kBubbleSlots = 3;
constexpr std::chrono::seconds kBubbleInterval = 3min;
constexpr std::chrono::seconds kInvasionLength = 1min;
constexpr std::chrono::seconds kInvasionInterval = 30min;

// Missions.
constexpr int kDefeatReward = 1637;
constexpr int kMaxSkips = 10;
// Card 12 at level 3 gives 1203. Ids of different cards stay apart only while levels are below
// 100.
constexpr int episodeReward(int card, int cardLevel) { return card * 100 + cardLevel; }

// The market.
constexpr int kMaxPurchaseCount = 10;
constexpr int kJewelsPerDraw = 1;
constexpr int kTimedDrawGoods = 2;
constexpr std::chrono::seconds kTimedDrawInterval = 4h;
// Scout 5 gives 8005. A scout number above 1000 would run into the ids from 9001 on.
constexpr int scoutReward(int scout) { return 8000 + scout; }

// Login rewards, the event and the coupon. Days count from 1.
constexpr int kDailyBoardDays = 28;
// Day 1 gives 9101 and day 28 gives 9128. Day 100 would reach 9200, the base of the special
// rewards.
constexpr int dailyReward(int day) { return 9100 + day; }
constexpr int specialDailyReward(int day) { return 9200 + day; }
constexpr char kEventPointName[] = "星くず";
constexpr char kCouponCode[] = "TALVORINE";
constexpr int kCouponReward = 9003;

// Mail.
struct Letter {
  // The pointers are to string literals, which last as long as the program, so copying a letter is
  // cheap and frees nothing.
  const char* sender;
  const char* title;
  const char* body;
};

constexpr std::chrono::days kGiftMailLife{30};
constexpr int kWelcomeReward = 9002;
constexpr Letter kWelcomeLetter{
    "司書長アカリ", "着任のお祝い",
    "図書塔へようこそ、新しい栞守さん。\nささやかですが、着任のお祝いです。\nあなたの働きに期待しています。"};
constexpr Letter kGuideLetter{"シオリ", "栞守のお仕事について",
                              "最後まで読まれた物語は、星になります。\nインクの魔物をしずめながら、\n夜空に星"
                              "をふやしていきましょうね！"};
constexpr Letter kDailyLetter{"シオリ", "ログインボーナス",
                              "今日も図書塔に来てくれてありがとう！\n本日のボーナスをお届けします。"};
constexpr Letter kSpecialDailyLetter{"シオリ", "星あつめスタンプ",
                                     "スタンプをひとつ押しました。\nごほうびを受け取ってくださいね。"};
constexpr Letter kCouponLetter{"司書長アカリ", "クーポンの贈り物",
                               "クーポンを確かに受け付けました。\nお品物をお納めください。"};

}  // namespace server::starter
