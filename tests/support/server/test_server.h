#pragma once

#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/service.h"

namespace test {

/// What a `TestServer` does to a request in place of answering it properly.
struct Fault {
  enum class Kind { None, Reply, Refuse, Close, Drop, Hold, Stall };

  /// The request is carried out as usual.
  static Fault none() { return {Kind::None}; }
  /// An HTTP status and no body.
  static Fault status(int code) { return {Kind::Reply, code}; }
  /// The whole reply, showing the unchanged player, with this `RESULT`.
  static Fault refusal(int result = server::kInvalid) { return {Kind::Refuse, result}; }
  /// `{"RESULT":result}` and no other member.
  static Fault onlyResult(int result) { return body("{\"RESULT\":" + std::to_string(result) + "}"); }
  /// Status 200 with any text, sound or broken.
  static Fault body(std::string text) { return {Kind::Reply, 200, std::move(text)}; }
  /// The connection is cut before the reply is complete.
  static Fault closed() { return {Kind::Close}; }
  /// The request is carried out as usual, and the connection is cut before a byte of its reply.
  static Fault dropped() { return {Kind::Drop}; }
  /// The request waits until `TestServer::release`, and is then carried out as usual.
  static Fault hold() { return {Kind::Hold}; }
  /// The request is carried out as usual, and its reply waits until `TestServer::release`.
  static Fault stall() { return {Kind::Stall}; }

  Kind kind;
  int code = 0;
  std::string text;
};

/// The real server on a free port with a data folder of its own, a clock that only the test moves,
/// scripted faults and a record of requests. Paths are those of the protocol, such as "/user/usercard".
class TestServer {
 public:
  using Edit = std::function<void(server::Player&)>;

  static constexpr int kAlways = INT_MAX;
  /// A Wednesday noon.
  static constexpr server::Time kStartTime =
      std::chrono::local_days(std::chrono::year(2030) / 5 / 15) + std::chrono::hours(12);

  explicit TestServer(std::filesystem::path resourceDir, std::uint32_t seed = 1);
  ~TestServer();

  int port() const;
  /// The base URL for the client.
  std::string url() const;
  /// Connections are refused until `start`.
  void stop();
  /// Comes up on the same port, knowing only what it had stored.
  void start();
  void restart();

  server::Time now() const;
  void setTime(server::Time time);
  void advance(std::chrono::seconds duration);

  /// Restarts, to keep each connection open for further requests from now on, as servers may.
  void keepConnections();

  /// Faults of one path take their turns in the order given. Only `none`, `dropped`, `hold` and `stall`
  /// reach the rules.
  void fail(const std::string& path, Fault fault, int times = 1);
  void clearFaults();
  int heldCount() const;
  /// Lets the requests held so far go on.
  void release();

  /// In order of arrival, faulted ones included; all of them when `path` is empty.
  std::vector<server::Request> requests(const std::string& path = {}) const;
  void clearRequests();

  /// Creates a named account that has read the first story and meets no invasion until a test sets
  /// `invasionEnds` or `nextInvasion`. Returns the "device_uuid" with which the client logs in to it.
  std::string createPlayer(const Edit& prepare = {});
  /// These two mean the account that was last created or logged in to.
  server::Player player() const;
  void editPlayer(const Edit& edit);

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace test
