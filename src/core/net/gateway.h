#pragma once

#include <list>

#include "core/game.h"
#include "core/net/messages.h"

namespace platform {
struct HttpResponse;
}

namespace game {

/// The one gateway to the game server. It queues requests, posts one each fixed step once the server's clock
/// has answered, and hands each decoded reply to its callback. Screens use "core/net/send.h".
class NetworkManager : public Component {
 public:
  /// A request with its form filled in.
  struct Outgoing {
    Message::CFlag request;
    Message::Form form;
    bool abandoned = false;
    float age = 0;  ///< Game seconds on its way.
  };

  static Ref<NetworkManager> instance;

  template <std::derived_from<Message::CFlag> Kind>
  void sendMsg(const Kind& msg) {
    mlistMsg.push_back({msg, msg.getParameter()});
  }

  /// Drops the queued requests, and whatever becomes of those on their way.
  void abandonRequests();
  /// Whether a request of `target` is queued or on its way.
  bool owesReplyTo(const Component& target) const;
  /// Whether the player waits for a request to `path` that is queued or on its way.
  bool playerAwaits(std::string_view path) const;

  void SetDeviceToken(std::string token) { device_token = std::move(token); }
  const std::string& GetDeviceToken() const { return device_token; }

  /// Decodes the reply to `msg` and calls its callback.
  void OnRequestMessage(const Message::CFlag& msg, const std::string& result);
  void OnError(std::string_view msg);
  /// The reply to the status fetch that follows a lost request.
  void recvStatus(const Request::CReqDeviceLogin& reply);

  std::list<Outgoing> mlistMsg;
  std::string mServerUrl;  ///< The base URL that every path is appended to.
  std::string unique_uuid, language_code, cookie, device_token;

  float ping = 0;  ///< Seconds until the next clock ping.
  int pingFailedCount = 0;
  bool firstConnection = false;

  // The server's clock as of the last ping, carried on locally only to ping again at midnight.
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  float second = 0;
  int weekday_code = 0;
  std::string weekday_name;

 protected:
  void onCreate() override;
  void onFixedStep() override;

 private:
  using InFlight = std::list<Outgoing>::iterator;
  using ResponseHandler = std::function<void(const platform::HttpResponse&)>;

  void InitNetworkManager();
  void post(const std::string& path, const Message::Form& form, int timeout, ResponseHandler handler);

  void attempt(InFlight outgoing, int count);
  void finishAttempt(InFlight outgoing, int count, const platform::HttpResponse& response);
  void noteReply(const std::any& reply);
  void loseOverdue();
  void reportLostReply(const Message::CFlag& msg);
  void fetchStatus();
  void tellConnectionLost();
  void awaitServer();

  void startPing();
  void finishPing(double startTime, const platform::HttpResponse& response);
  void advanceClock();

  std::list<Outgoing> inFlight_;  ///< Held here, so that no target outlives the world inside the HTTP client.
  Ref<Object> connectionAlert_;
  float serverWait_ = 0;  ///< Seconds that a request the player waits for has waited for the first ping.
};

/// Has a slot in `SceneData`, and nothing else.
class NetWorkSc : public Component {};

}  // namespace game
