#pragma once

#include "lobby/home/carousel.h"
#include "story/keywords/keyword_talk.h"
#include "story/list/story_bar.h"
#include "story/list/story_list_screen.h"
#include "support/journey.h"

// Steps that several journeys take.

namespace test {

/// Taps `button`, and waits until the curtain has opened on `screen`.
inline Player& go(Player& player, std::string_view button, std::string_view screen) {
  player.tap(button).waitFor(screen);
  return player.settle();
}

/// From any of the six screens to the lobby.
inline Player& goHome(Player& player) {
  return go(player, player.settle().canTap("HomeButton") ? "HomeButton" : "BackButton", "MissionButton");
}

/// The title is deaf at first.
inline Player& tapTitle(Player& player) {
  player.waitFor("TitleCanvas").wait(1.5f).tapScreen();
  return player;
}

/// From the title of a new device to the start of the first story.
inline void signUp(Player& player, const std::string& name) {
  tapTitle(player).tap("GuestButton").tap("GuestOk");
  player.tap("TalkOn").tap("NameField").type(name).tap("CheckName").tap("ConfirmName");
  player.waitForText(name + "さん").tap("TalkOn");
}

/// The shortest swipes that bring another home character.
inline constexpr float kToNext = -150, kToPrevious = 150;

inline void swipe(Player& player, float distance) {
  const Vec2 middle = engine::screenSize() / 2.f;
  const Object& carousel = player.drag(middle, middle + Vec2{distance, 0}).the<game::CharChangeSc>().object();
  player.waitUntil([&] { return carousel.position.x == 0; }, "the carousel at rest").frames(1);
}

inline Ref<Object> storyBar(const Player& player, int story) {
  return player.the<game::Canvas_Story>().barOf(story)->object();
}

inline void hearToTheLastLine(Player& player) {
  const auto& talk = player.waitFor("Keywork").the<game::KeywordTalk>();
  while (talk.nowscene < talk.limitscene) player.tap("TalkArea");
}

inline void watchTheDraw(Player& player) {
  player.patience = std::max(player.patience, 90.f);
  player.waitFor("Opening").waitUntil([&] { return player.canTap("Cards/Ok"); }, "the videos to end");
}

inline void beatTheInvader(Player& player) {
  while (player.shows("Strike")) player.tap("Strike").wait(0.2f);
}

}  // namespace test
