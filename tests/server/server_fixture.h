#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/server/test_server.h"

namespace server {

using namespace std::chrono_literals;
using Json = nlohmann::json;

/// Form fields, whose values may be written as numbers or as texts.
struct Form {
  struct Field {
    Field(std::string name, int number)
        : name(std::move(name)), value(std::to_string(number)), isNumber(true) {}
    Field(std::string name, std::string text) : name(std::move(name)), value(std::move(text)) {}

    std::string name;
    std::string value;
    bool isNumber = false;
  };

  Form(std::initializer_list<Field> fields = {}) : fields(fields) {}

  std::vector<Field> fields;
};

constexpr int kMio = 1007;
constexpr int kKohaku = 1008;
constexpr int kShizuku = 1009;  // Joins at user level 4.

/// A new guest, logged in over HTTP to the real server with the starter tables.
class ServerTest : public testing::Test {
 protected:
  ServerTest() { login = ok("/user/devicelogin", {{"device_uuid", ""}}); }

  /// Keeps the session as the client does. Status 0 is a failed exchange.
  Response post(const std::string& path, const Form& form = {});
  /// The reply to a request that must be carried out.
  Json ok(const std::string& path, const Form& form = {});
  /// Whether the request is refused with `result` and leaves the stored player as it was.
  testing::AssertionResult refused(int result, const std::string& path, const Form& form = {});

  Player player() const { return server.player(); }
  void edit(const test::TestServer::Edit& change) { server.editPlayer(change); }

  test::TestServer server{RESOURCE_DIR};
  std::string uniqueId;
  std::string cookie;
  Json login;
};

/// The first record of a list whose member `key` is `id`, or null.
Json recordOf(const Json& list, const char* key, int id);
/// The sum of one item in a list of rewards.
int amountIn(const Json& rewards, ItemType type, int id);

}  // namespace server
