// Figures at the limits of the server's fields: each shows whole where it stands, shrunk if need be.

#include "core/data/characters.h"
#include "core/data/user_data.h"
#include "lobby/amity_gauge.h"
#include "support/journey.h"

namespace game {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

class Limits : public Journey {
 protected:
  Limits() { player.patience = 30; }

  /// Shown whole, at a smaller size if need be, rather than cut short.
  void expectWhole(std::string_view path, std::string_view text) {
    const Ref<Object> shown = player.find(path);
    ASSERT_TRUE(shown) << path;
    Text& label = *shown->get<Text>();
    EXPECT_EQ(label.text(), text) << path;
    EXPECT_FALSE(label.overflows()) << path << " is cut short: " << label.lines().back();
  }
};

TEST_F(Limits, TheLargestFiguresShowWhole) {
  player.longestValues = true;  // The amity badge is cut short, in its own test.
  player.enterLobby([this](server::Player& account) {
    account.user.level = kTopUserLevel;
    for (int slot = 0; slot < kSlotCount; ++slot) account.amity[characterInSlot(slot)] = {kMost, 0};
    account.aether = kMost;
    const server::Items gifts{server::currency(server::kGold, kMost)};
    account.mail = {{1, {"運営", "おわび", "どうぞ", gifts, server.now() + std::chrono::seconds(kMost)}}};
  });
  player.snapshot("limits-lobby");
  expectWhole("MainUi/Aether/Label", "2,147.5M/");

  player.tap("MailButton").waitFor("MailBox/0").snapshot("limits-mail");
  expectWhole("MailBox/0/Days", "24855日");
  player.tap("MailBox/0").waitFor("ReadMail").wait(0.5f).snapshot("limits-mail-reader");
  expectWhole("ReadMail/Days", "24855日");
  expectWhole("ReadMail/Rewards/Icons/0/Count", "x2,147.5M");
  player.tap("ReadMail/Close");
  player.settle().tap("Func_Mail/Close");

  // Ten characters at the largest level make a power past what the field holds.
  player.settle().tap("UserInfoButton").wait(0.5f).snapshot("limits-profile");
  expectWhole("Power/Value", "2147483647");
}

// No level of ten figures fits the heart of the amity badge, and none should spill out of it.
TEST_F(Limits, AmityLevelsStayInTheirHeart) {
  constexpr float kHeartWidth = 52;  // Where the level is written on the badge's picture.
  player.longestValues = true;
  for (const auto& [level, name] : {std::pair{kMost, "most"}, {kLeast, "least"}}) {
    player.enterLobby([amity = level](server::Player& account) {
      account.amity[characterInSlot(0)] = {amity, 0};
    });
    player.snapshot(fmt::format("limits-amity-{}", name));
    Text& label = *player.find("FavourButton/Level")->get<Text>();
    EXPECT_EQ(label.text(), std::to_string(level));
    EXPECT_LE(label.object().rect().size().x, kHeartWidth);
  }
}

}  // namespace
}  // namespace game
