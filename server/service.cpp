#include "server/service.h"

#include <fmt/core.h>

#include <mutex>

#include "server/routes.h"
#include "server/rules/rules.h"

namespace server {
namespace {

constexpr int kStatusNotFound = 404;
/// The client retries on this one, whereas 500 would log the player out.
constexpr int kStatusUnavailable = 503;

constexpr std::string_view kCookiePrefix = "session=";

std::string header(const Request& request, std::string_view name) {
  const auto found = request.headers.find(name);
  return found == request.headers.end() ? "" : found->second;
}

/// What time alone does to a player. It follows from what is stored, so a refusal need not store it.
void passTime(Turn& turn) {
  regenerateAether(turn);
  discardExpiredMail(turn);
}

}  // namespace

struct Service::State {
  explicit State(Options options)
      : book(options.resourceDir),
        store(options.dataDir),
        clock(std::move(options.clock)),
        random(options.seed) {}

  Response answer(const Request& request, int forcedResult) try {
    const Route* route = findRoute(request.path);
    if (!route) return {.status = kStatusNotFound};
    const std::scoped_lock lock(mutex);
    try {
      if (forcedResult != kOk) throw Refusal{forcedResult};
      return carryOut(*route, request);
    } catch (const Refusal& refusal) {
      return turnDown(*route, request, refusal.result);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "talvorine-server: {} failed: {}\n", request.path, error.what());
    return {.status = kStatusUnavailable};
  }

  /// One transaction: a refusal or a failure on the way leaves the database as it was.
  Response carryOut(const Route& route, const Request& request) {
    Response response;
    store.transact([&] {
      const Account before = signedIn(request);
      Account account = before;
      response = takeTurn(route, account, kOk, [&](Turn& turn) { play(route, turn, request.form); });
      if (account.id != 0 && account != before) store.save(account);
      // The client sends this value back behind "session=", so it carries no name and no attributes.
      if (accessOf(route) == Access::Login) response.headers["Set-Cookie"] = account.session;
    });
    return response;
  }

  Response turnDown(const Route& route, const Request& request, int result) {
    Account account = signedIn(request);
    return takeTurn(route, account, result, [](Turn&) {});
  }

  Response takeTurn(const Route& route, Account& account, int result, const std::function<void(Turn&)>& act) {
    if (account.id == 0 && accessOf(route) == Access::Session) return {.status = kStatusNoSession};
    Turn turn{book, store, random, clock(), account};
    passTime(turn);
    act(turn);
    return {.body = writeReply(route, turn, result)};
  }

  /// The account of the request's session, or one with id 0.
  Account signedIn(const Request& request) {
    const std::string cookie = header(request, "cookie");
    if (!cookie.starts_with(kCookiePrefix)) return {};
    return store.findBySession(header(request, "unique_uuid"), cookie.substr(kCookiePrefix.size()))
        .value_or(Account{});
  }

  const Rulebook book;
  Store store;
  std::function<Time()> clock;
  std::mt19937 random;
  std::mutex mutex;
};

Service::Service(Options options) : state_(std::make_unique<State>(std::move(options))) {}

Service::~Service() = default;

Response Service::handle(const Request& request) { return state_->answer(request, kOk); }

Response Service::refuse(const Request& request, int result) { return state_->answer(request, result); }

}  // namespace server
