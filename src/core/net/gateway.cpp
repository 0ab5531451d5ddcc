#include "core/net/gateway.h"

#include "core/data/user_data.h"
#include "core/net/credentials.h"
#include "core/net/send.h"
#include "core/net/server_alerts.h"
#include "core/shell/account/identity.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace game {
namespace {

constexpr int kStatusOk = 200;
/// Repeats of a request that no connection could carry.
constexpr int kRetries = 10;
constexpr int kPingTimeout = 1;
constexpr float kPingInterval = 100;
/// A server that refuses at once is not asked again sooner than a silent one.
constexpr double kPingRetryInterval = 1;

const Request::LoginReply* asLogin(const std::any& reply) {
  if (const auto* login = std::any_cast<Request::CReqDeviceLogin>(&reply)) return login;
  return std::any_cast<Request::CReqUserSnsLogin>(&reply);
}

void reportLevel(const Request::List<Request::Data::UserInfo>& status) {
  if (!status.empty()) device().advertising().setUserLevel(status.front().level);
}

void reportLevel(const Request::One<Request::Data::UserInfo>& status) {
  if (status) device().advertising().setUserLevel(status->level);
}

/// Tells the advertising SDK the user level, if `reply` is one of the `Replies`.
template <class... Replies>
void reportLevelOf(const std::any& reply) {
  const auto report = [](const auto* record) {
    if (record) reportLevel(record->userinfo);
  };
  (report(std::any_cast<Replies>(&reply)), ...);
}

}  // namespace

Ref<NetworkManager> NetworkManager::instance;

COMPONENT(NetworkManager) { CALLBACK(recvStatus); }
COMPONENT(NetWorkSc) {}

void NetworkManager::onCreate() {
  if (instance) return object().destroy();
  instance = this;
  object().surviveSceneLoads();
  mServerUrl = device().build.serverUrl;
  InitNetworkManager();
  if (!device().advertising().connected()) device().advertising().connect();
}

void NetworkManager::InitNetworkManager() {
  unique_uuid.clear();
  cookie.clear();
  language_code = "ja";
}

void NetworkManager::onFixedStep() {
  if (firstConnection && !mlistMsg.empty()) {
    inFlight_.splice(inFlight_.begin(), mlistMsg, mlistMsg.begin());
    attempt(inFlight_.begin(), 1);
  }
  if (!firstConnection) awaitServer();
  loseOverdue();
  ping -= deltaTime();
  if (ping <= 0) {
    ping = kPingInterval;
    startPing();
  }
  advanceClock();
}

void NetworkManager::post(const std::string& path, const Message::Form& form, int timeout,
                          ResponseHandler handler) {
  platform::HttpPost exchange{
      .url = mServerUrl + path,
      .headers = {{"Software", "Talvorine"},
                  {"os", device().operatingSystem()},
                  {"version", device().version()},
                  {"language_code", language_code}},
      .timeout = std::chrono::seconds(timeout),
  };
  if (!unique_uuid.empty()) exchange.headers.emplace_back("unique_uuid", unique_uuid);
  if (!cookie.empty()) exchange.headers.emplace_back("Cookie", "session=" + cookie);
  for (const auto& [name, value] : form) exchange.form.emplace_back(name, value);

  world().host().http.post(exchange, [self = Ref(this), handler](const platform::HttpResponse& response) {
    if (self) guarded(*self, [&] { handler(response); });
  });
}

// Requests

bool NetworkManager::owesReplyTo(const Component& target) const {
  const auto isItsOwn = [&](const Outgoing& outgoing) { return outgoing.request.getTarget() == &target; };
  return std::ranges::any_of(mlistMsg, isItsOwn) || std::ranges::any_of(inFlight_, isItsOwn);
}

bool NetworkManager::playerAwaits(std::string_view path) const {
  const auto waitsFor = [&](const Outgoing& outgoing) {
    return !outgoing.abandoned && outgoing.request.playerWaits && outgoing.request.getPath() == path;
  };
  return std::ranges::any_of(mlistMsg, waitsFor) || std::ranges::any_of(inFlight_, waitsFor);
}

void NetworkManager::abandonRequests() {
  mlistMsg.clear();
  for (Outgoing& outgoing : inFlight_) {
    outgoing.request.target = nullptr;
    outgoing.abandoned = true;
  }
}

void NetworkManager::attempt(InFlight outgoing, int count) {
  post(outgoing->request.getPath(), outgoing->form, outgoing->request.getTimeout(),
       [=, this](const auto& response) { finishAttempt(outgoing, count, response); });
}

void NetworkManager::finishAttempt(InFlight outgoing, int count, const platform::HttpResponse& response) {
  // A retry would go out under the identity of whoever has logged in since.
  if (outgoing->abandoned) return void(inFlight_.erase(outgoing));
  // Anything that may have reached the server may have been carried out there, so only this goes again.
  if (response.unsent && count <= kRetries) return attempt(outgoing, count + 1);

  const Message::CFlag request = std::move(outgoing->request);
  inFlight_.erase(outgoing);
  if (response.status == kStatusOk && !response.networkError) {
    cookie = response.header("SET-COOKIE").value_or(cookie);
    OnRequestMessage(request, response.body);
  } else if (isAlertStatus(response.status)) {
    raiseStatusAlert(response.status);
  } else {
    OnError(response.error.empty() ? fmt::format("HTTP status {}", response.status) : response.error);
    reportLostReply(request);
  }
}

void NetworkManager::OnRequestMessage(const Message::CFlag& msg, const std::string& result) {
  logDebug("{}", maskCredentials(result));
  if (!msg.getTarget()) return;

  std::any reply;
  if (const auto error = msg.decode(result, reply)) {
    logError("The reply to {} was rejected: {}", msg.getPath(), *error);
    return reportLostReply(msg);
  }
  noteReply(reply);
  guarded(*msg.getTarget(), [&] { msg.getTarget()->invoke(msg.getMethod(), reply); });
}

void NetworkManager::noteReply(const std::any& reply) {
  // A refused login names nobody, and must not cost a running session its identity.
  if (const auto* login = asLogin(reply); login && !login->unique_uuid.empty()) {
    unique_uuid = login->unique_uuid;
    device().advertising().setUserId(login->user_id);
  }
  using namespace Request;
  reportLevelOf<CReqDeviceLogin, CReqUserSnsLogin, CReqUserStoryReadComplete, CReqUserRewardMonsterInvasion,
                CReqUserPossessEpisodeComplete, CReqUserMapPlayComplate, CReqUserMapPlayFailed,
                CReqUserMapSkipPlay>(reply);
}

void NetworkManager::OnError(std::string_view msg) { logError("Network Manager Error : {}", msg); }

void NetworkManager::loseOverdue() {
  // The HTTP client's time-out runs on the machine's clock; this one on the game's, so that a player who
  // waits is told in time however the two drift apart. A reply that comes after all is dropped.
  for (Outgoing& outgoing : inFlight_) {
    if (outgoing.abandoned) continue;
    outgoing.age += deltaTime();
    if (outgoing.age < static_cast<float>(outgoing.request.getTimeout())) continue;
    outgoing.abandoned = true;
    const Message::CFlag request = std::exchange(outgoing.request, {});
    OnError(fmt::format("no reply in time to {}", request.getPath()));
    reportLostReply(request);
  }
}

/// The request may have been carried out or not: the player is told if waiting, and the status comes from
/// the server again, so that the header shows nothing that the server does not hold.
void NetworkManager::reportLostReply(const Message::CFlag& msg) {
  if (msg.playerWaits) tellConnectionLost();
  if (msg.getFlag() != Message::DEVICE_LOGIN && msg.getFlag() != Message::USER_SNS_LOGIN) fetchStatus();
}

void NetworkManager::fetchStatus() {
  // Nobody to fetch for before a login, and one fetch on its way will do.
  if (unique_uuid.empty() || owesReplyTo(*this)) return;
  sendInBackground(Message::CDeviceLogin{.device_uuid = settings().getString(kIdentityKey)}, *this,
                   "recvStatus");
}

void NetworkManager::recvStatus(const Request::CReqDeviceLogin& reply) {
  if (reply.RESULT != 0 || reply.userinfo.empty()) return logDebug("the status was not fetched anew");
  findComponent<UserData>("UserData")->Set_userData_UserData(reply);
}

void NetworkManager::tellConnectionLost() {
  if (!connectionAlert_) connectionAlert_ = raiseConnectionAlert();
}

void NetworkManager::awaitServer() {
  // Nothing leaves before the clock has answered. A player who waits is told once the wait has been as long
  // as the request's own exchange could have taken, so that a server that is down is never a dead screen.
  const auto waits = [](const Outgoing& outgoing) { return outgoing.request.playerWaits; };
  const auto waiting = std::ranges::find_if(mlistMsg, waits);
  if (waiting == mlistMsg.end()) return void(serverWait_ = 0);
  serverWait_ += deltaTime();
  if (serverWait_ < static_cast<float>(waiting->request.getTimeout())) return;

  serverWait_ = 0;
  OnError(fmt::format("no answer from the server in time for {}", waiting->request.getPath()));
  mlistMsg.remove_if(waits);
  tellConnectionLost();
}

// The clock

void NetworkManager::startPing() {
  const double now = world().time();
  logDebug("Start Ping Message : {}", now);
  logDebug("Version : {}", device().version());
  post(Message::CServerTime().getPath(), {}, kPingTimeout,
       [=, this](const auto& response) { finishPing(now, response); });
}

void NetworkManager::finishPing(double startTime, const platform::HttpResponse& response) {
  if (response.status == kStatusMaintenance) return raiseStatusAlert(response.status);

  const double now = world().time();
  Request::CReqServerTime time;
  if (response.status != kStatusOk || JsonDecoder().decode(response.body, time).has_value()) {
    ping = static_cast<float>(std::max(0.0, kPingRetryInterval - (now - startTime)));
    ++pingFailedCount;
    return logDebug("Failed Ping Message Timeout {}, {}, Count {}", now, now - startTime, pingFailedCount);
  }
  year = time.year;
  month = time.month;
  day = time.day;
  hour = time.hour;
  minute = time.minute;
  second = static_cast<float>(time.second);
  weekday_code = time.weekday_code;
  weekday_name = time.weekday_name;
  logDebug("End Ping Message Success : {}, {}", now, now - startTime);
  firstConnection = true;
}

void NetworkManager::advanceClock() {
  // Counts up, and is true when `value` wraps round. It compares first: the server may have sent any number.
  const auto carries = [](int& value, int last) {
    value = value < last ? value + 1 : 0;
    return value == 0;
  };
  second += deltaTime();
  if (second < 60) return;
  second -= 60;
  if (carries(minute, 59) && carries(hour, 23)) ping = 0;
}

}  // namespace game
