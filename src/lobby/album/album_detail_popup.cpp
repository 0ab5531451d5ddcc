/*
 * Fills and opens the enlarged view of an album entry, and on closing lets go of its artwork. The
 * backdrop is a separate object, so both paths switch it along with the popup.
 */
#include "lobby/album/album_detail_popup.h"

#include "core/data/texts.h"
#include "core/shell/sound_manager.h"
#include "lobby/cards/card_display.h"

namespace game {

COMPONENT(Popup_CardAlbumInfo) {
  FIELD(Blackboard);
  FIELD(Boardimg);
  FIELD(CardName);
  FIELD(CardInfo);
  HANDLER(ExitCardInfo);
}

void Popup_CardAlbumInfo::Set_CardsAlbumInfo(const std::string& img, const std::string& Cardname,
                                             const std::string& Cardinfo, bool get, UserData&) {
  constexpr std::string_view kPlaceholder = "2003";
  Blackboard->setActive(true);
  showArtwork(*Boardimg, get ? img : kPlaceholder);
  // Name and description appear even for an entry not obtained; `std::stoi` throws if the string
  // has no number.
  setUiText(CardName, std::stoi(Cardname));
  setUiText(CardInfo, std::stoi(Cardinfo));
  soundManager->SFXChange(kArtworkSound);
  setActive(true);
}

void Popup_CardAlbumInfo::ExitCardInfo() {
  // Dropped before `releaseUnusedResources`, so that this image no longer holds the artwork.
  Boardimg->sprite = nullptr;
  setActive(false);
  Blackboard->setActive(false);
  releaseUnusedResources();
}

}  // namespace game
