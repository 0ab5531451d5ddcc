#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserRewardAlbum;
}

class PopupManager;
class UserData;

/// One artwork of the album: its thumbnail or a lock, and a mark until it has been looked at.
class PreFab_Album : public Component {
 public:
  /// The first call decides for good which artwork this is; later ones redraw the marks.
  void Set_PreFab_Album(PopupManager& Cs, UserData& Sc, int idx);
  void OnClick();
  void recvData(const Request::CReqUserRewardAlbum& data);
  void clearData();

  Ref<Image> image;
  Ref<Object> newimg;
  int Idx = 0;       ///< The album id of the last fill.
  int AlbumIdx = 0;  ///< That of the first.
  int PreFab_icon = 0, PreFab_img = 0, PreFab_name = 0, PreFab_desc = 0;
  bool OnNew = false, Get = false;
  bool setting = false;  ///< The table row has been read.

 private:
  Ref<UserData> userData;
  Ref<PopupManager> popupManager;
};

}  // namespace game
