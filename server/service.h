#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "server/http.h"
#include "server/player.h"

namespace server {

/// The `RESULT` of a refused request. (1 is no refusal to a social login.)
enum Result : int { kOk = 0, kInvalid = 100, kAlreadyDone = 101, kCannotPay = 102, kLocked = 103 };

inline constexpr int kStatusNoSession = 600;

struct Options {
  std::filesystem::path resourceDir;
  std::filesystem::path dataDir;
  std::function<Time()> clock;
  std::uint32_t seed = 0;  ///< Of the game's luck. Identities and sessions never depend on it.
};

/// The game server without its socket: answers requests, one at a time, from any thread.
class Service {
 public:
  /// Throws when the tables or the database cannot be opened.
  explicit Service(Options options);
  ~Service();

  Response handle(const Request& request);
  /// Answers as for a request that the rules turn down with `result`: the whole reply, and nothing changed.
  Response refuse(const Request& request, int result);

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace server
