/*
 * Runs the real server on a local port and spoils chosen replies on request. The listener passes
 * each request to State::answer, which records it, takes the next fault scripted for its path, and
 * then carries the request out, delays it, refuses it or cuts it off. The test works on the same
 * State from its own side, so what both touch is guarded by the mutex or atomic. Players are
 * prepared through a separate connection to the same database, and the data folder lasts across
 * restarts until the TestServer is destroyed.
 */
#include "support/server/test_server.h"

#include <arpa/inet.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/starter.h"
#include "server/store.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using server::Request;
using server::Response;

fs::path makeTemporaryDir() {
  std::string pattern = fs::temp_directory_path() / "talvorine-server-XXXXXX";
  // mkdtemp writes the final name over the X characters, so pattern holds the real path
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  return pattern;
}

/// Keeps a port while the server is down. Connections to it are refused, and no other socket is given it
/// meanwhile: not another test's server, nor a connection on its way out, which could even be the client's
/// own and so connect to itself. The server binds it again beside the hold, so it is never free.
class PortHold {
 public:
  explicit PortHold(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Needed for the server to bind the same port beside this socket. The hold never listens,
    // which is why connections are refused.
    const int on = 1;
    ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      ::close(socket_);
      throw std::runtime_error("cannot hold port " + std::to_string(port));
    }
  }
  PortHold(const PortHold&) = delete;
  PortHold& operator=(const PortHold&) = delete;
  ~PortHold() { ::close(socket_); }

 private:
  int socket_;
};

/// Ends the connection from `clientPort` to `serverPort` without a byte of reply, as a network can. What the
/// library still writes to it fails, and this thread is kept from SIGPIPE meanwhile.
void hangUp(int serverPort, int clientPort) {
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  // Stays blocked after the return, because the library's writes come later on this same thread.
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
  // The connection is known only by its two ports, so the process's open descriptors are searched
  // for it. Those that are not IPv4 sockets or have no peer are passed over.
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    const int socket = std::stoi(entry.path().filename());
    sockaddr_in own{}, peer{};
    socklen_t size = sizeof own;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&own), &size) != 0 || own.sin_family != AF_INET)
      continue;
    // getsockname has overwritten the size, so it is set again for the next call.
    size = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) continue;
    // The client's end may be open in this process too, but with the ports the other way round, so
    // only the server's end matches. The descriptor is shut down, not closed, as it still belongs
    // to the library.
    if (ntohs(own.sin_port) == serverPort && ntohs(peer.sin_port) == clientPort) shutdown(socket, SHUT_RDWR);
  }
}

}  // namespace

struct TestServer::State {
  struct Scripted {
    Fault fault;
    int times;
  };

  // A held request is carried out after its release, a stalled one before its wait, so only the
  // stalled one has already changed the account while the client waits. A dropped request also
  // takes effect, though the client sees no reply. No value means that there is no response to
  // send.
  std::optional<Response> answer(const Request& request) {
    int releases = 0;
    const Fault fault = receive(request, releases);
    if (fault.kind == Fault::Kind::Hold) awaitRelease(releases);
    if (fault.kind == Fault::Kind::None || fault.kind == Fault::Kind::Hold) return carryOut(request);
    if (fault.kind == Fault::Kind::Stall) {
      Response done = carryOut(request);
      awaitRelease(releases);
      return done;
    }
    if (fault.kind == Fault::Kind::Drop) {
      carryOut(request);
      hangUp(port, request.clientPort);
      return std::nullopt;
    }
    if (fault.kind == Fault::Kind::Refuse) return service->refuse(request, fault.code);
    if (fault.kind == Fault::Kind::Reply) return Response{.status = fault.code, .body = fault.text};
    return std::nullopt;
  }

  /// Records the request and takes its fault. One that waits counts as held from here, and notes the
  /// releases so far, so that no release between here and its wait is missed.
  Fault receive(const Request& request, int& releasesSoFar) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
    auto& script = faults[request.path];
    if (script.empty()) return Fault::none();
    Fault fault = script.front().fault;
    // A fault scripted for 2 times serves two requests; the third meets the next in the queue, or
    // none.
    if (--script.front().times == 0) script.pop_front();
    // While the server stops nothing waits, so nothing may count as held.
    if ((fault.kind == Fault::Kind::Hold || fault.kind == Fault::Kind::Stall) && !stopping) ++held;
    releasesSoFar = releases;
    return fault;
  }

  void awaitRelease(int releasesSoFar) {
    std::unique_lock lock(mutex);
    // Compares counts, so an early release still frees the request: if 4 was noted and a release
    // has made it 5, the wait ends at once. Later requests note 5 and wait for the next.
    released.wait(lock, [&] { return stopping || releases != releasesSoFar; });
  }

  Response carryOut(const Request& request) {
    // Handled without the lock, so a slow request does not block the test or other requests.
    Response response = service->handle(request);
    // A reply that sets a cookie is taken as a login, and its device becomes the one that
    // currentAccount looks up.
    if (response.headers.contains("Set-Cookie")) {
      const std::scoped_lock lock(mutex);
      deviceId = nlohmann::json::parse(response.body).at("device_uuid");
    }
    return response;
  }

  server::Account currentAccount() {
    const std::scoped_lock lock(mutex);
    auto account = store->findByDevice(deviceId);
    if (!account) throw std::logic_error("no player has been created or has logged in");
    return *account;
  }

  server::Options options;
  // Atomic, since the service reads it through the options' clock while the test may be moving it.
  std::atomic<server::Time> now{kStartTime};
  // Zero for the first start, which then stores the port the listener got, so that a restart comes
  // back at the same address.
  int port = 0;
  int repliesPerConnection = 1;
  std::string url;
  std::optional<server::Store> store;  ///< The test's own connection to the database.
  std::optional<server::Service> service;
  std::optional<server::HttpListener> listener;
  std::optional<PortHold> hold;  ///< While stopped.

  std::mutex mutex;  ///< Guards everything below.
  std::condition_variable released;
  std::map<std::string, std::deque<Scripted>> faults;
  std::vector<Request> requests;
  std::string deviceId;
  int held = 0;
  int releases = 0;
  bool stopping = false;
};

TestServer::TestServer(fs::path resourceDir, std::uint32_t seed) : state_(std::make_unique<State>()) {
  state_->options = {std::move(resourceDir), makeTemporaryDir(), [this] { return now(); }, seed};
  state_->store.emplace(state_->options.dataDir);
  start();
}

TestServer::~TestServer() {
  stop();
  state_->hold.reset();
  // The database connection is closed before its folder is deleted.
  state_->store.reset();
  fs::remove_all(state_->options.dataDir);
}

int TestServer::port() const { return state_->port; }

std::string TestServer::url() const { return state_->url; }

void TestServer::stop() {
  {
    const std::scoped_lock lock(state_->mutex);
    // Set before the release, so that requests arriving during the shutdown do not start to wait.
    // A handler left waiting would still be in use when the listener is destroyed.
    state_->stopping = true;
  }
  release();
  // Already stopped: the port stays held and only the flag is taken back.
  if (!state_->listener) return void(state_->stopping = false);
  state_->listener.reset();
  state_->hold.emplace(state_->port);
  state_->stopping = false;
}

void TestServer::start() {
  // A new service starts from the same options, so it keeps the data folder but none of the old
  // one's memory.
  state_->service.emplace(state_->options);
  state_->listener.emplace(
      state_->port, [this](const Request& request) { return state_->answer(request); },
      state_->repliesPerConnection);
  state_->port = state_->listener->port();
  state_->url = state_->listener->url();
  state_->hold.reset();
}

void TestServer::restart() {
  stop();
  start();
}

void TestServer::keepConnections() {
  constexpr int kRepliesPerConnection = 100;
  state_->repliesPerConnection = kRepliesPerConnection;
  // The listener takes this number when it is made, so only a new one follows it.
  restart();
}

server::Time TestServer::now() const { return state_->now; }

void TestServer::setTime(server::Time time) { state_->now = time; }

void TestServer::advance(std::chrono::seconds duration) { setTime(now() + duration); }

void TestServer::fail(const std::string& path, Fault fault, int times) {
  const std::scoped_lock lock(state_->mutex);
  // Faults for one path queue up: A for 2 times and then B once gives A, A, B.
  state_->faults[path].push_back({std::move(fault), times});
}

void TestServer::clearFaults() {
  const std::scoped_lock lock(state_->mutex);
  state_->faults.clear();
}

int TestServer::heldCount() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->held;
}

void TestServer::release() {
  const std::scoped_lock lock(state_->mutex);
  // Reset here and not by the woken handlers, so that Player at once counts these replies among
  // those it must wait for.
  state_->held = 0;
  ++state_->releases;
  state_->released.notify_all();
}

std::vector<Request> TestServer::requests(const std::string& path) const {
  const std::scoped_lock lock(state_->mutex);
  auto found = state_->requests;
  if (!path.empty()) std::erase_if(found, [&](const Request& request) { return request.path != path; });
  return found;
}

void TestServer::clearRequests() {
  const std::scoped_lock lock(state_->mutex);
  state_->requests.clear();
}

std::string TestServer::createPlayer(const Edit& prepare) {
  // Goes straight to carryOut, so it meets no scripted fault and does not show up in requests.
  state_->carryOut({.path = "/user/devicelogin", .form = {{"device_uuid", ""}, {"device_token", ""}}});
  editPlayer([&](server::Player& player) {
    player.name = "ツムギ";
    player.stories[server::starter::kFirstStory] = server::StoryState::Read;
    player.nextInvasion = server::Time::max();
    // Comes last, so a test can override the name and the other values set here.
    if (prepare) prepare(player);
  });
  return state_->currentAccount().deviceId;
}

server::Player TestServer::player() const { return state_->currentAccount().player; }

void TestServer::editPlayer(const Edit& edit) {
  // Reading, editing and saving form one transaction, so the service's own writes cannot fall in
  // between and be lost.
  state_->store->transact([&] {
    auto account = state_->currentAccount();
    account.player.aetherStepStart = now();  // Or time already past would refill the aether a test sets.
    edit(account.player);
    state_->store->save(account);
  });
}

}  // namespace test
