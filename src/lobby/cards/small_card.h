#pragma once

#include "core/game.h"

namespace game {

class SoundManager;

/// Shows an artwork at its full size until it is tapped.
class SmallCardOnPopup : public Component {
 public:
  void setData(int imagenumber);
  void Clicked();

  Ref<Image> image;
  Ref<Object> Blackboard;
};

/// The thumbnail of one of a card's artworks, which a tap opens once it is unlocked.
class SmallCard : public Component {
 public:
  /// Unlocks it, with the numbers of its icon and of its artwork.
  void setData(int smallCard, int LargeCard);
  /// Locks it.
  void setClear();
  void Clicked();

  Ref<Image> image;
  Ref<SmallCardOnPopup> obj;
  bool OnLevel = false;  ///< Unlocked.
  int Artnumber = 0;

 private:
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
