/*
 * Turns all the panels off, opens the page, and passes the card's number to the panel of its kind,
 * which switches itself on.
 */
#include "lobby/cards/card_page.h"

#include "lobby/cards/card_panels.h"
#include "lobby/cards/card_rules.h"

namespace game {

COMPONENT(Popup_Cardup) { FIELD(Type); }

void Popup_Cardup::setCardData(int type, int cardnumber) {
  for (const Ref<Object>& panel : Type) panel->setActive(false);
  setActive(true);
  // A type outside the four kinds leaves the page open without a panel.
  switch (type) {
    case kEpisodeCard: return Type[type]->get<Type0>()->setType0(cardnumber);
    case kMemoryCard: return Type[type]->get<Type1>()->setType1(cardnumber);
    case kEventCard: return Type[type]->get<Type2>()->setType2(cardnumber);
    case kCharacterCard: return Type[type]->get<Type3>()->setType3(cardnumber);
  }
}

}  // namespace game
