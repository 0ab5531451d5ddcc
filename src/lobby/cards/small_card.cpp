/*
 * Opens an artwork large from its thumbnail. SmallCard keeps the artwork's number and the lock,
 * and on a tap hands the number to the popup, which closes itself when tapped.
 */
#include "lobby/cards/small_card.h"

#include "core/data/picture_paths.h"
#include "core/shell/sound_manager.h"
#include "lobby/cards/card_display.h"

namespace game {

COMPONENT(SmallCardOnPopup) {
  FIELD(image);
  FIELD(Blackboard);
  HANDLER(Clicked);
}

void SmallCardOnPopup::setData(int imagenumber) {
  showArtwork(*image, std::to_string(imagenumber));
  // Copies the image's size, so the artwork has to be in place first.
  object().setSize(image->object().size());
  Blackboard->setActive(true);
  setActive(true);
}

void SmallCardOnPopup::Clicked() {
  image->sprite = nullptr;
  Blackboard->setActive(false);
  setActive(false);
}

COMPONENT(SmallCard) {
  FIELD(image);
  FIELD(obj);
  HANDLER(Clicked);
}

void SmallCard::setData(int smallCard, int LargeCard) {
  OnLevel = true;
  Artnumber = LargeCard;
  image->setSprite(thumbnailPath(smallCard));
}

void SmallCard::setClear() {
  OnLevel = false;
  image->setSprite(thumbnailPath(kLockedThumbnail));
}

void SmallCard::Clicked() {
  // setClear leaves the former artwork's number in place, so this check is what keeps a locked
  // thumbnail shut.
  if (!OnLevel) return;
  sound->SFXChange(kArtworkSound);
  obj->setData(Artnumber);
}

}  // namespace game
