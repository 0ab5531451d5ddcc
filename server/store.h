#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/player.h"

namespace SQLite {
class Database;
}

namespace server {

struct Account {
  int id = 0;            ///< 0 until it is stored.
  std::string deviceId;  ///< The secret with which a device logs in.
  std::string uniqueId;
  std::string session;
  Player player;

  bool operator==(const Account&) const = default;
};

/// A social sign-in that leads to an account.
struct Link {
  int service = 0;
  std::string user;
};

/// The accounts, in an SQLite file in the data folder. Not thread-safe; failures throw.
class Store {
 public:
  explicit Store(const std::filesystem::path& dataDir);
  ~Store();

  /// Keeps everything `work` stores or, when it throws, nothing.
  void transact(const std::function<void()>& work);

  std::optional<Account> findByDevice(const std::string& deviceId);
  std::optional<Account> findBySession(const std::string& uniqueId, const std::string& session);
  std::optional<Account> findByName(const std::string& name);
  std::optional<Account> findByLink(const Link& link);

  /// Gives a new account its id.
  void save(Account& account);

  /// Oldest first.
  std::vector<Link> links(const Account& account);
  void addLink(const Account& account, const Link& link);

 private:
  std::unique_ptr<SQLite::Database> database_;
};

}  // namespace server
