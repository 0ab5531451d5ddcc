#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserMail;
struct CReqUserMailRead;
struct CReqUserRewardMail;
}  // namespace Request

class Popup_L;
class PopupManager;
class PreFab_Mail;
class ReadMail;
class SoundManager;

struct Mailidxdata {
  int idx = 0;
  Ref<PreFab_Mail> obj;
};

/// The mailbox page of the large popup, and the panel that shows what a mail has brought.
class Mail : public Component {
 public:
  /// Makes the rows match the server's list, and shows the page.
  void setData(const Request::CReqUserMail& data);
  /// Marks the mails that have been read, and shows the page.
  void setData(const Request::CReqUserMailRead& data);
  void Func_Readmail(const PreFab_Mail& row);
  /// Takes a row out of view or brings it back to its place.
  void setListed(int idx, bool listed);
  void Deldata(int idx);
  void Delalldata();

  /// Hides the page and its frame, but not the frame's dimmer. `reopen` undoes that.
  void mailclose();
  void reopen();
  void mailfuncClose();

  /// Opens the reward panel; `close` is its OK.
  void Reward(const Request::CReqUserRewardMail& data);
  void close();

  Ref<Popup_L> frame;
  Ref<Object> MailBox;
  Ref<Text> Title, Title2, NoMailText;
  Ref<Object> blackboard2;  ///< Covers the page while a mail is being opened.
  Ref<ReadMail> ReadObj;
  std::vector<Mailidxdata> List_Mail;

  // The reward panel.
  Ref<Object> enji, RewardBox, blackboard;
  Ref<Text> Value, Ok;
  Ref<ParticleSystem> particle;

 private:
  Ref<PreFab_Mail> findRow(int idx) const;
  PreFab_Mail& findOrAddRow(int idx);
  void showWhetherEmpty();

  Found<SoundManager> sound{"SoundManager"};
  Found<PopupManager> popupManager{"PopupCanvas"};
};

}  // namespace game
