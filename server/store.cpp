/*
 * Keeps accounts in SQLite, each as one row: the keys that look it up are plain columns, and the
 * whole player is a JSON text. The finders share one query helper that turns the first matching
 * row back into an account, and saving writes the entire row again. Social links have a table of
 * their own that points to accounts by id. All calls use one connection, so what runs inside a
 * transaction is kept or dropped together.
 */
#include "server/store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include <nlohmann/json.hpp>

// A time point is a standard library type, so the JSON library would not find conversions declared
// in this namespace; specialising its serializer gives it some. A time is stored as a bare
// integer.
template <>
struct nlohmann::adl_serializer<server::Time> {
  static void to_json(json& out, server::Time time) { out = time.time_since_epoch().count(); }
  static void from_json(const json& in, server::Time& time) {
    // The stored number is read as seconds: 90 means 90 seconds after the epoch. The count written
    // above must stay in seconds too, or saved times would shift.
    time = server::Time(std::chrono::seconds(in.get<std::int64_t>()));
  }
};

namespace server {

// The member names become the JSON keys. For these types a missing key throws on reading, so a
// renamed or added member makes players saved earlier unreadable unless their rows are converted.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Item, type, id, amount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Progress, level, points)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Card, count, level)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Costume, amount, worn)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Battle, level, character)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Episode, character, start, end)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Bubble, row, amount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Mail, sender, title, body, gifts, expires, read)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StampBoard, stamps, lastStamp)
// With defaults, so that a saved player outlives the adding of a field.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, name, user, gold, ther, mp, skipTickets, aether,
                                                aetherStepStart, favourite, amity, cards, costumes, stories,
                                                keywords, seenAlbumEntries, openAreas, clearedLevels,
                                                areaClears, battle, episodes, bubbles, nextBubble,
                                                invasionEnds, nextInvasion, timedDrawOpens, mail, lastMailId,
                                                daily, specialDaily, eventPoints, eventGoodsTaken, couponUsed)

namespace {

namespace fs = std::filesystem;

// How long a statement waits for a lock that another connection holds before it fails and throws.
constexpr int kBusyTimeoutMs = 5000;

// The write-ahead log keeps a commit whole through a kill without waiting for the disk on every request.
constexpr char kSchema[] = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS account (
    id INTEGER PRIMARY KEY,
    device_id TEXT NOT NULL UNIQUE,
    unique_id TEXT NOT NULL UNIQUE,
    session TEXT NOT NULL,
    player TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS link (
    service INTEGER NOT NULL,
    user TEXT NOT NULL,
    account INTEGER NOT NULL REFERENCES account,
    UNIQUE (service, user));
)";

// Binds the values to the question marks from left to right. They never become part of the SQL
// text, so quotes in a name or key need no escaping.
template <class... Values>
SQLite::Statement prepare(SQLite::Database& database, const std::string& sql, const Values&... values) {
  SQLite::Statement statement(database, sql);
  SQLite::bind(statement, values...);
  return statement;
}

// The condition is pasted into the SQL, so it must be a fixed text, with anything from outside
// passed as a value. No match gives nullopt; a player text that is not valid JSON throws.
template <class... Values>
std::optional<Account> findWhere(SQLite::Database& database, const std::string& condition,
                                 const Values&... values) {
  SQLite::Statement row =
      prepare(database, "SELECT id, device_id, unique_id, session, player FROM account WHERE " + condition,
              values...);
  if (!row.executeStep()) return std::nullopt;
  // Columns are taken by position, so the order in the SELECT must match the order of the members
  // of Account.
  return Account{row.getColumn(0).getInt(), row.getColumn(1).getString(), row.getColumn(2).getString(),
                 row.getColumn(3).getString(),
                 nlohmann::json::parse(row.getColumn(4).getString()).get<Player>()};
}

}  // namespace

Store::Store(const fs::path& dataDir) {
  fs::create_directories(dataDir);
  const fs::path file = dataDir / "server.sqlite";
  database_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                 kBusyTimeoutMs);
  // This comes before the schema because that switches on the write-ahead log, and SQLite gives
  // its log files the mode of the database file.
  fs::permissions(file,
                  fs::perms::owner_read | fs::perms::owner_write);  // It holds the keys to the accounts.
  // Runs at every start. Tables that exist are left alone, so changing a column here does not
  // change an existing database.
  database_->exec(kSchema);
}

// Defined here because the header only declares SQLite::Database, and the unique_ptr needs the
// complete type to delete it.
Store::~Store() = default;

// IMMEDIATE takes the write lock at the start, so work that reads first and then saves cannot lose
// the database to another writer in between. If the work throws, commit is skipped and the
// destructor rolls back. Calls cannot be nested, as SQLite has no transaction within a
// transaction.
void Store::transact(const std::function<void()>& work) {
  SQLite::Transaction transaction(*database_, SQLite::TransactionBehavior::IMMEDIATE);
  work();
  transaction.commit();
}

std::optional<Account> Store::findByDevice(const std::string& deviceId) {
  return findWhere(*database_, "device_id = ?", deviceId);
}

std::optional<Account> Store::findBySession(const std::string& uniqueId, const std::string& session) {
  return findWhere(*database_, "unique_id = ? AND session = ?", uniqueId, session);
}

std::optional<Account> Store::findByName(const std::string& name) {
  // The name lives inside the JSON, without an index or a uniqueness rule, so this reads through
  // the rows and returns the first match.
  return findWhere(*database_, "player ->> 'name' = ?", name);
}

std::optional<Account> Store::findByLink(const Link& link) {
  // Without such a link the subquery is NULL, which equals no id, so nothing is found.
  return findWhere(*database_, "id = (SELECT account FROM link WHERE service = ? AND user = ?)", link.service,
                   link.user);
}

void Store::save(Account& account) {
  // An id of 0 becomes NULL, for which SQLite picks a new id; another id replaces its row. A row
  // that shares the device or unique id is replaced as well. The values follow the column order of
  // the table.
  prepare(*database_, "INSERT OR REPLACE INTO account VALUES (nullif(?, 0), ?, ?, ?, ?)", account.id,
          account.deviceId, account.uniqueId, account.session, nlohmann::json(account.player).dump())
      .exec();
  // For a replaced row this is the id it already had.
  account.id = static_cast<int>(database_->getLastInsertRowid());
}

std::vector<Link> Store::links(const Account& account) {
  // The implicit rowid grows with each insert, which gives the order of linking.
  auto row =
      prepare(*database_, "SELECT service, user FROM link WHERE account = ? ORDER BY rowid", account.id);
  std::vector<Link> found;
  while (row.executeStep()) found.push_back({row.getColumn(0).getInt(), row.getColumn(1).getString()});
  return found;
}

void Store::addLink(const Account& account, const Link& link) {
  // The account must have been saved before, since its id is written as it stands. A service and
  // user that are already linked break the UNIQUE rule and throw.
  prepare(*database_, "INSERT INTO link VALUES (?, ?, ?)", link.service, link.user, account.id).exec();
}

}  // namespace server
