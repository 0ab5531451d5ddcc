#pragma once

#include "core/game.h"
#include "lobby/cards/card_rules.h"

namespace game {

namespace Request {
struct CReqUserCardLevelUp;
}

class CardLevelup;
class Popup_L;
class PopupManager;
class SoundManager;
class UserData;

/// The share of a card panel that prices the card's next level and buys it.
class LevelUpOffer : public Component {
 public:
  void show(const CardRow& card);
  /// Closes `panel` and asks for the level. The panel's `callback` hands the reply to `receive`.
  void request(Component& panel, std::string callback);
  void receive(const Request::CReqUserCardLevelUp& reply);

  Ref<Text> Level, Count, NeedGold;
  Ref<Object> Levelup;  ///< Marks a card whose next level can be paid for, or that has no next level.
  Ref<Object> arrow;
  Ref<Object> topLevelNote;
  Ref<Button> button;
  Ref<Popup_L> Parent;
  Ref<game::CardLevelup> CardLevelup;
  Ref<Object> black;  ///< Covers the screen from the request until the result is closed.
  int CardNumber = 0;
  int Nextcount = 0;  ///< The copies that the next level takes.

 private:
  void showTopLevel();
  void showCost(const CardRow& card, int level);

  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
