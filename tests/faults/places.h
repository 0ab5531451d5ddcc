#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/journey.h"

namespace test {

/// One thing that the player does: a tap on the control of that path, or anything else.
struct Step {
  Step(const char* path) : take([path](Player& player, TestServer&) { player.tap(path); }) {}
  Step(void (*action)(Player&)) : take([action](Player& player, TestServer&) { action(player); }) {}
  Step(void (*action)(Player&, TestServer&)) : take(action) {}

  std::function<void(Player&, TestServer&)> take;
};

/// A request kind, by the name of its type and by its path.
struct RequestKind {
  std::string type, path;
  int timeout;  ///< Seconds.
};

/// A place in the game that sends a request.
struct Place {
  std::string name;
  RequestKind request;
  /// From the title. The last one brings the request about.
  std::vector<Step> steps;
  /// An object or a text that tells the player it has worked; empty where nothing does.
  std::string success = {};
  /// Changes to the `seasonedPlayer`.
  TestServer::Edit prepare = {};
};

/// An account that can do nearly everything at once.
void seasonedPlayer(server::Player& account);

const std::vector<Place>& places();

}  // namespace test
