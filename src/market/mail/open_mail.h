#pragma once

#include <queue>

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserRewardMail;
}

class Mail;
class PreFab_Mail;
class SoundManager;
class UserData;

/// The reader: one panel that shows whichever mail was opened last.
class ReadMail : public Component {
 public:
  void setReadmail(const PreFab_Mail& row, Mail& sc);
  void Exitbutton();
  void Exitfunc();

  /// Takes the attachments.
  void GetReward();
  void recvRewardMail(const Request::CReqUserRewardMail& data);
  /// Confirms a mail that has none. Its row goes without waiting for the server.
  void GetMail();
  void recvNotRewardMail(const Request::CReqUserRewardMail& data);

  Ref<Text> Title, descTxt, Sender, Day, Daytext, ExplainTxt, GetTxt, OkTxt;
  Ref<ScrollView> scroll;
  Ref<Object> RewardBox, getrbutton, getnbutton;
  int Mailidx = 0;

 private:
  void showAttachments(const PreFab_Mail& row);
  void confirmNext();

  /// The mails to confirm, oldest first. A reply does not name its mail, so only the first is under way.
  std::queue<int> confirming_;

  Ref<Mail> mail;
  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
