/*
 * Plays a reader's way through the mailbox and the coupon dialog against a test server, and
 * compares what the page shows with the player's record and the server's account. The mailbox
 * tests start from two mails with the list already open; tests that change the server's mail
 * afterwards reopen the page to see it. Faults are queued per path and used up in order, so a test
 * can refuse or hold one reply and let the next through. The coupon tests enter the lobby
 * themselves before they redeem a code.
 */
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "market/mail/mailbox.h"
#include "support/journey.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Gifts (getrbutton) and plain letters (getnbutton) are both confirmed through this path, so the
// same faults serve for either.
constexpr const char* kTakeMail = "/user/userrewardmail";

class Mailbox : public Journey {
 protected:
  /// A gift that is just short of three days from expiring, and a plain letter that never does.
  void SetUp() override {
    player.enterLobby([&](server::Player& account) {
      const server::Items gifts{server::currency(server::kGold, 3000),
                                server::currency(server::kSkipTicket, 3)};
      // Starting from zero lets the tests compare totals with the gifts themselves: 0 + 3000 gold,
      // 0 + 3 tickets.
      account.gold = account.skipTickets = 0;
      // The first body spells its line breaks in two ways, as a backslash with n and as a slash
      // with n; the reader has to turn both into real ones.
      account.mail = {{1,
                       {"司書長アカリ", "着任のお祝い", "ようこそ。\\n塔のみんなから/nおくりものです。",
                        gifts, server.now() + 72h}},
                      {2, {"シオリ", "ごあいさつ", "よろしくお願いします！", {}}}};
    });
    // Rows count from 0, so MailBox/1 is the second mail and its arrival means that the list is
    // complete.
    player.tap("MailButton").waitFor("MailBox/1").wait(0.4f);
  }

  bool busy() const { return player.the<PopupManager>().PopupOn; }
};

TEST_F(Mailbox, AGiftIsReadAndPaidOnce) {
  player.snapshot("mail-list");
  // Time left is cut to whole days: a moment under 72 hours reads as 2, not 3.
  EXPECT_THAT(player.texts("MailBox/0"), ElementsAre("着任のお祝い", "司書長アカリ", "のこり", "2日"));
  EXPECT_THAT(player.texts("MailBox/1"), ElementsAre("ごあいさつ", "シオリ"));

  player.tap("MailBox/0").waitFor("ReadMail").wait(0.4f).snapshot("mail-reader");
  EXPECT_EQ(player.text("ReadMail/Body"), "ようこそ。\n塔のみんなから\nおくりものです。");
  EXPECT_EQ(player.picture("MailBox/0"), "board_list9");
  EXPECT_EQ(player.picture("MailBox/1"), "board_list8");

  player.tap("getrbutton").waitFor("MailRewardPanel").wait(0.4f).snapshot("mail-reward");
  // 3000 is shortened to 3.0K, while small amounts stay as they are.
  EXPECT_THAT(player.texts("MailRewardPanel/Icons"), ElementsAre("x3.0K", "x3"));
  EXPECT_EQ(player.gold(), 3000);
  EXPECT_EQ(player.record().getSkipCouopn(), 3);

  player.tap("MailRewardPanel/Ok");
  EXPECT_FALSE(busy());
  // With the gift gone the letter moves up from row 1 to row 0.
  player.tap("MailButton").waitFor("MailBox/0");
  EXPECT_EQ(player.text("MailBox/0"), "ごあいさつ");
  EXPECT_FALSE(player.shows("MailBox/1"));
}

TEST_F(Mailbox, ARefusedTakeKeepsTheMail) {
  // The fault covers a single request, so the second tap on getrbutton below goes through.
  server.fail(kTakeMail, Fault::refusal());
  player.tap("MailBox/0").tap("getrbutton").tap("AlertOk");
  EXPECT_FALSE(player.shows("MailRewardPanel"));
  EXPECT_TRUE(player.shows("MailBox/1"));
  EXPECT_TRUE(busy());

  player.tap("getrbutton").waitFor("MailRewardPanel");
  EXPECT_EQ(player.gold(), 3000);
}

TEST_F(Mailbox, AConfirmedLetterGoesAtOnceAndComesBackIfRefused) {
  server.fail(kTakeMail, Fault::refusal());
  player.tap("MailBox/1").waitFor("ReadMail").wait(0.4f).snapshot("mail-letter");
  EXPECT_FALSE(player.shows("ReadMail/Days"));
  player.tap("getnbutton").tap("AlertOk");

  // A held reply shows the order of things: the row has to vanish on the tap, before the server
  // has answered.
  server.fail(kTakeMail, Fault::hold());
  player.tap("MailBox/1").tap("getnbutton");
  EXPECT_FALSE(player.shows("MailBox/1"));
  // The request must have reached the server before release() can let it go.
  player.waitUntil([&] { return server.heldCount() == 1; });
  server.release();
  player.settle().tap("Func_Mail/Close");
  // The letter is gone and the gift, never confirmed, remains.
  EXPECT_EQ(server.player().mail.size(), 1);
  EXPECT_FALSE(busy());

  server.editPlayer([](server::Player& account) { account.mail.clear(); });
  player.tap("MailButton").waitFor("NoMail").wait(0.4f).snapshot("mail-empty");
}

TEST_F(Mailbox, AMailThatGoesWhileItIsBeingOpenedLeavesThePageUsable) {
  server.fail(kTakeMail, Fault::hold());
  player.tap("MailBox/1").tap("getnbutton").tap("Func_Mail/Close").tap("MailButton").waitFor("MailBox/1");
  server.fail("/user/usermailread", Fault::hold());
  // Two replies are now outstanding for the same letter, its confirmation and its reading.
  player.tap("MailBox/1").waitUntil([&] { return server.heldCount() == 2; });
  player.the<Mail>().Deldata(2);  // As the confirmation's reply does, if it is the first to come.
  server.release();
  // There is no EXPECT here; that the page can still be closed is the check.
  player.settle().tap("Func_Mail/Close");
}

TEST_F(Mailbox, AnExpiredMailIsToldAndLeavesTheList) {
  // One hour past the gift's 72. The list was fetched earlier, so the row is still there to be
  // tapped.
  server.advance(73h);
  player.tap("MailBox/0").waitForText("期限が切れた").wait(0.4f).snapshot("mail-expired").tap("AlertOk");
  EXPECT_FALSE(player.shows("ReadMail"));
  EXPECT_THAT(player.texts("MailBox"), ElementsAre("ごあいさつ", "シオリ"));
  player.tap("MailBox/0").waitFor("ReadMail");
}

TEST_F(Mailbox, ARefusedListIsToldAndOpensNoEmptyPage) {
  player.tap("Func_Mail/Close");
  server.fail("/user/usermail", Fault::onlyResult(server::kInvalid));
  player.tap("MailButton").tap("AlertOk");
  EXPECT_FALSE(player.shows("Func_Mail"));
  player.tap("MailButton").waitFor("MailBox/1");
}

TEST_F(Mailbox, OfTwoConfirmedLettersOnlyTheRefusedOneComesBack) {
  // Mails are looked up by their number, not their position: this is the gift, which becomes a
  // second plain letter.
  server.editPlayer([](server::Player& account) { account.mail.at(1).gifts.clear(); });
  player.tap("Func_Mail/Close").tap("MailButton");
  server.fail(kTakeMail, Fault::hold());
  server.fail(kTakeMail, Fault::refusal());
  // The first row goes at once, so the second tap on MailBox/0 hits the other letter. The first
  // confirmation is held and the second refused, which is why "ごあいさつ" is the one to return.
  player.tap("MailBox/0").tap("getnbutton").tap("MailBox/0").tap("getnbutton").wait(0.5f);
  server.release();
  player.tap("AlertOk");
  EXPECT_THAT(player.settle().texts("MailBox"), ElementsAre("ごあいさつ", "シオリ"));
}

TEST_F(Mailbox, ALateListDoesNotOpenOverAnotherPage) {
  server.fail("/user/usermail", Fault::hold());
  // Another page is opened while the list is still on its way; the late reply must not cover it.
  player.tap("Func_Mail/Close").tap("MailButton").tap("OptionButton");
  player.waitUntil([&] { return server.heldCount() == 1; });
  server.release();
  EXPECT_FALSE(player.settle().shows("Func_Mail"));
  player.tap("DoneButton").tap("MailButton").waitFor("MailBox/1");
}

class Coupons : public Journey {
 protected:
  // Has to start in the lobby, where OptionButton can be reached.
  void redeem(const std::string& code) {
    player.tap("OptionButton").tap("CouponButton").tap("Coupon/Send");  // Nothing typed: it stays.
    player.tap("Coupon/Code").type(code).wait(0.4f).snapshot("coupon-entry").tap("Coupon/Send");
  }
};

TEST_F(Coupons, ACodeWorksOnce) {
  player.enterLobby().tap("OptionButton").tap("CouponButton").tap("Coupon/Close");
  redeem("TALVORINE");
  player.waitFor("CouponResult").wait(0.4f).snapshot("coupon-result").tap("CouponResult/Ok");
  redeem("TALVORINE");
  player.waitForText("このクーポンコードは使えません").snapshot("coupon-refused");
  // Send was tapped four times, twice with an empty field; those two taps post nothing.
  EXPECT_EQ(server.requests("/user_reward_coupon").size(), 2);
}

TEST_F(Coupons, LikeRewardsShareAnIcon) {
  // Six rewards become four icons. The two of type 1 add up to 1200, shown as x1K, and the two of
  // type 3 to x2 although their ids differ. The type 2 entries have different ids and stay apart
  // as x4 and x5.
  server.fail("/user_reward_coupon", Fault::body(R"({"RESULT":0,"reward":[
      {"type":1,"id":3,"value":600}, {"type":3,"id":1,"value":1}, {"type":2,"id":4021,"value":4},
      {"type":1,"id":3,"value":600}, {"type":3,"id":2,"value":1}, {"type":2,"id":4022,"value":5}]})"));
  player.enterLobby();
  redeem("TALVORINE");
  EXPECT_THAT(player.waitFor("CouponResult").texts("CouponResult/Icons"),
              ElementsAre("x1K", "x2", "x4", "x5"));
}

}  // namespace
}  // namespace game
