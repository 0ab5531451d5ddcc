#pragma once

#include <deque>
#include <map>
#include <random>

#include "support/journey.h"

namespace test {

/// Works the game without sense or patience, over a network that is slow now and then. All that it does
/// follows from its seed.
class RandomPlayer {
 public:
  /// Make it before the game is launched.
  RandomPlayer(Player& player, TestServer& server, std::uint32_t seed);

  /// Gives `count` inputs, or fewer if the test fails. Starts the game again whenever it has quit.
  void play(int count);
  /// Ends the test unless a usable lobby can be reached from here.
  void goHome();

  /// The latest inputs, one a line.
  std::string history() const;
  /// The taps on each control that was ever in the scene. Copies of one control count as one.
  const std::map<std::string, int>& taps() const { return taps_; }

 private:
  using Input = void (RandomPlayer::*)();

  Input chooseInput();
  void tapControl();
  void tapAgain();
  void tapAnywhere();
  void drag();
  void wheel();
  void type();
  void pressBack();
  void putAside();

  std::optional<Vec2> chooseControl();
  void tap(Vec2 point);
  void hesitate();
  void listControls(const Object& object);
  void note(const std::string& input);

  float between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }
  bool chance(float share) { return between(0, 1) < share; }
  Vec2 pointIn(const engine::Rect& rect) { return rect.at({between(0, 1), between(0, 1)}); }
  Vec2 anywhere() { return pointIn({Vec2{0}, engine::screenSize()}); }

  Player& player_;
  TestServer& server_;
  std::mt19937 random_;
  bool slowNetwork_ = false;
  bool sawAlert_ = false;
  Vec2 lastTap_{0};
  int inputs_ = 0;
  std::deque<std::string> history_;
  std::map<std::string, int> taps_;
};

}  // namespace test
