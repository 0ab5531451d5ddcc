/*
 * Shows one album artwork and reacts to taps on it. The table row is read once, while the obtained
 * and new flags are copied from the user data at each fill. A tap clears the new mark locally,
 * opens the popup and tells the server, whose answer then updates the shared album record.
 */
#include "lobby/album/album_entry.h"

#include "core/data/album_marks.h"
#include "core/data/picture_paths.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/popup_hub.h"
#include "lobby/cards/card_display.h"

namespace game {
namespace {

// The position found in `idx` also indexes the parallel `CardGet` and `CardNew`.
std::optional<std::size_t> positionOf(const UserData_Album& album, int idx) {
  const auto found = std::ranges::find(album.idx, idx);
  if (found == album.idx.end()) return std::nullopt;
  return found - album.idx.begin();
}

}  // namespace

COMPONENT(PreFab_Album) {
  FIELD(image);
  FIELD(newimg);
  HANDLER(OnClick);
  CALLBACK(recvData);
}

void PreFab_Album::Set_PreFab_Album(PopupManager& Cs, UserData& Sc, int idx) {
  Idx = idx;
  popupManager = Cs;
  userData = Sc;
  // True only on the first call, so `AlbumIdx` and the row's values stay fixed afterwards.
  if (!std::exchange(setting, true)) {
    AlbumIdx = idx;
    if (const auto* row = rowByIdx(userData->tB_ALBUMC.TB_ALBUM, idx)) {
      PreFab_icon = row->icon;
      PreFab_img = row->img;
      PreFab_name = row->name;
      PreFab_desc = row->desc;
    }
  }
  const UserData_Album& album = userData->userData_Album;
  // An id the album does not hold leaves both flags as they were.
  if (const auto position = positionOf(album, idx)) {
    Get = album.CardGet[*position];
    OnNew = album.CardNew[*position];
  }
  image->setSprite(thumbnailPath(Get ? PreFab_icon : kLockedThumbnail));
  newimg->setActive(OnNew);
}

void PreFab_Album::OnClick() {
  // Clears the flag here and in the user data, so a later refill does not bring the mark back.
  if (std::exchange(OnNew, false)) {
    UserData_Album& album = userData->userData_Album;
    if (const auto position = positionOf(album, AlbumIdx)) album.CardNew[*position] = false;
    newimg->setActive(false);
  }
  popupManager->Func_Album_PreFab(std::to_string(PreFab_img), std::to_string(PreFab_name),
                                  std::to_string(PreFab_desc), Get, *userData);
  // Sent at every tap, whether or not the entry was new. The string names the callback registered
  // above.
  sendInBackground(Message::CUserRewardAlbum{.album_id = AlbumIdx}, *this, "recvData");
}

void PreFab_Album::recvData(const Request::CReqUserRewardAlbum& data) {
  if (data.RESULT != 0) return;
  const auto* state = firstMatch(data.rewardalbum, [this](auto& each) { return each.albumidx == AlbumIdx; });
  UserData_Album& album = userData->userData_Album;
  if (const auto position = positionOf(album, AlbumIdx)) {
    // An entry absent from the answer is marked with flag 0. The thumbnail is not redrawn here.
    markAlbumEntry(album, *position, state ? state->openflag : 0);
  }
}

void PreFab_Album::clearData() {
  image->sprite = nullptr;
  object().destroy();
}

}  // namespace game
