#pragma once

#include <functional>

#include "core/data/characters.h"
#include "core/game.h"

namespace game {

class SoundManager;
class UserData;

/// One face of the picker, with the character's amity.
class TeammateSlot : public Component {
 public:
  Ref<Button> button;
  Ref<Image> charimg, exp;
  Ref<Text> Level;
  Ref<Object> Levelimg, selimg;
  bool available = false;
};

/// The ten home characters, of whom the player picks one to take along. The one picked answers in a balloon,
/// and so does one who cannot come.
class TeammatePicker : public Component {
 public:
  static constexpr int kNobody = 99;

  /// Redraws the faces, with nobody picked. Besides those not yet met, the `busy` (by id) cannot come.
  void fill(const std::function<bool(int)>& busy = {});
  void pick(int slot);
  /// Picks the favourite, else the first who can come; else the balloon says that nobody can.
  void pickAvailable();
  void setInteractable(bool interactable);

  int character() const { return characterInSlot(stageChar); }
  /// Whether the one picked can come.
  bool ready() const { return stageChar != kNobody && slots[stageChar]->available; }

  std::array<Ref<TeammateSlot>, kSlotCount> slots;
  Ref<Image> BallonImg;
  Ref<Text> BallonTxt;
  Action onPick;            ///< Also when the one already picked is tapped.
  int stageChar = kNobody;  ///< The slot picked.

 private:
  void imgcheck(int num);
  void showBalloon(int speaker, int text, bool available);

  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
