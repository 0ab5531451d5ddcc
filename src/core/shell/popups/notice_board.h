#pragma once

#include "core/game.h"

namespace game {

class PopupManager;
class SoundManager;
class UserData;

/// A banner on the notice board. A tap unfolds its detail picture.
class BannerSc : public Component {
 public:
  void setData(const Ref<Object>& obj, std::string_view img);
  /// With a badge for the state of its event, which runs from `ing` to `end`.
  void setData(const Ref<Object>& obj, std::string_view img, std::string_view start, std::string_view ing,
               std::string_view end);
  void Clicked();
  /// Removes the banner and its detail.
  void ClearData();

  Ref<Image> Noticeimg, stateimg;
  Ref<Object> Notice;
  bool Open = false;

 private:
  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
};

/// The board of current notices. Closing it leads on to the daily boards, or else into the lobby.
class Popup_Notices : public Component {
 public:
  void NoticeButtonSet();
  void Exitthis();

  Ref<Image> NoticeObj;
  Ref<Object> tContent;

 private:
  void clearBanners();

  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<SoundManager> sound{"SoundManager"};
  Found<UserData> userData{"UserData"};
};

}  // namespace game
