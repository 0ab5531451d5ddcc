#include <fmt/core.h>
#include <strings.h>

#include <algorithm>

#include "server/rules/rules.h"

namespace server {
namespace {

constexpr int kSignInServices = 4;
constexpr std::size_t kMaxSignInUserBytes = 256;

/// What the client's nickname field lets through: letters, digits, kana and kanji.
constexpr std::pair<char32_t, char32_t> kNameRanges[] = {{U'0', U'9'},     {U'A', U'z'},     {0x2E80, 0x2EFF},
                                                         {0x3040, 0x30FF}, {0x31F0, 0x31FF}, {0x3400, 0x4DBF},
                                                         {0x4E00, 0x9FBF}, {0xF900, 0xFAFF}};

/// 128 bits from the system. Never from the game's random source, whose seed may be known.
std::string newSecret() {
  std::random_device entropy("/dev/urandom");
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

void createAccount(Turn& turn) {
  turn.account = {.deviceId = newSecret(), .uniqueId = newSecret(), .session = newSecret()};
  Player& player = turn.player;
  player.mp = starter::kKitJewels;
  player.aether = maxAether(player);
  player.aetherStepStart = turn.now;
  player.favourite = starter::kFirstFavourite;
  player.openAreas = {starter::kFirstArea};
  player.stories[starter::kFirstStory] = StoryState::Open;
  give(turn, rollReward(turn, starter::kKitReward));
  sendMail(turn, starter::kWelcomeLetter, rollReward(turn, starter::kWelcomeReward));
  sendMail(turn, starter::kGuideLetter, {});
  turn.store.save(turn.account);
}

/// A login ends the account's earlier session, unless that very session asks again.
void enter(Turn& turn, Account account) {
  if (account.id != turn.account.id) account.session = newSecret();
  turn.account = std::move(account);
  regenerateAether(turn);
}

Link validLink(int service, const std::string& user) {
  require(service < kSignInServices && !user.empty() && user.size() <= kMaxSignInUserBytes, kInvalid);
  return {service, user};
}

/// Empty when the text is not UTF-8. Paths are the standard library's one decoder that is not deprecated.
std::u32string decodeUtf8(const std::string& text) try {
  return std::filesystem::path(std::u8string(text.begin(), text.end())).u32string();
} catch (const std::filesystem::filesystem_error&) {
  return {};
}

bool isNameLetter(char32_t letter) {
  return std::ranges::any_of(kNameRanges,
                             [&](auto range) { return range.first <= letter && letter <= range.second; });
}

}  // namespace

// An identity that is not known here also starts afresh: a refusal would lock that device out for good.
void logInByDevice(Turn& turn, const std::string& deviceId) {
  const auto account = turn.store.findByDevice(deviceId);
  account ? enter(turn, *account) : createAccount(turn);
}

void logInBySignIn(Turn& turn, int service, const std::string& user) {
  const Link link = validLink(service, user);
  if (const auto account = turn.store.findByLink(link)) return enter(turn, *account);
  createAccount(turn);
  turn.store.addLink(turn.account, link);
}

void linkSignIn(Turn& turn, int service, const std::string& user) {
  const Link link = validLink(service, user);
  require(!turn.store.findByLink(link), kAlreadyDone);
  turn.store.addLink(turn.account, link);
}

void checkName(Turn& turn, const std::string& name) {
  const std::u32string letters = decodeUtf8(name);
  require(!letters.empty() && letters.size() <= starter::kMaxNameLength, kInvalid);
  require(std::ranges::all_of(letters, isNameLetter), kInvalid);
  require(strcasecmp(name.c_str(), kGuestName) != 0, kInvalid);
  const auto bearer = turn.store.findByName(name);
  require(!bearer || bearer->id == turn.account.id, kLocked);
}

void setName(Turn& turn, const std::string& name) {
  checkName(turn, name);
  turn.player.name = name;
}

}  // namespace server
