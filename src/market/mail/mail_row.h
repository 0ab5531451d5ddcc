#pragma once

#include "core/game.h"
#include "core/net/replies.h"

namespace game {

class Mail;
class MainCanvasSc;
class SoundManager;

/// One line of the mailbox.
class PreFab_Mail : public Component {
 public:
  /// Fills the row from the mail `idx` of the list. `black` covers the page while the mail is being opened.
  void setMail(const Request::CReqUserMail& data, int idx, Mail& sc, Object& black);
  /// Takes only the read state.
  void setMail(const Request::CReqUserMailRead& data, int idx, Mail& sc, Object& black);
  void clicked();
  void recvReadData(const Request::CReqUserMailRead& data);

  Ref<Text> Sender, Title, RemainDateTxt, Datetxt;
  Ref<Image> Mailbox;
  Ref<Object> unreadMark, giftMark;
  int mailidx = 0;
  int state = 0;  ///< 0 while unread.
  std::string desc;
  int cunsum = 0;
  std::array<Request::Data::RewardInfo, 3> attachments{};  ///< An empty slot has the item id 0.

  bool expires() const { return cunsum != 1; }
  /// The first slot decides.
  bool hasAttachments() const { return attachments.front().itemid != 0; }

 private:
  void join(int idx, Mail& page, Object& cover);
  void setState(int mailstate);

  Ref<Mail> mail;
  Ref<Object> blackboard;
  Found<SoundManager> sound{"SoundManager"};
  Found<MainCanvasSc> mainCanvasSc{"MainCanvas"};
};

}  // namespace game
