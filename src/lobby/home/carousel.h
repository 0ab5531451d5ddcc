#pragma once

#include "core/game.h"

namespace game {

class Amity;
class MainCanvasSc;
class SceneData;
class SoundManager;
class UserData;

/// The carousel of the ten home characters. Only the current figure and its two neighbours are in memory.
/// Its children "0" to "9" are the slots; positions are in world units.
class CharChangeSc : public Component {
 public:
  /// Tints the loaded figures by their locks.
  void CharLevelcheck();
  /// Turn to the next or the previous slot and tell the costume screen, unless a change is under way.
  void Func_OnRight();
  void Func_OnLeft();
  /// The object that holds a loaded slot's body and face.
  Ref<Object> retanimeParent(int number) const;

  /// Brings a slot's costume parts in line with the player record, all in its first step.
  Routine Load_Costume(int Charnum);
  /// Puts a slot's body and costume parts in step with its face.
  void CostumeAnimReset(int charnum);

  void talk();
  /// The tap on the figure; the end of a drag is none.
  void figureTapped();
  /// Takes an open talk box away at once. One that was only hidden would come back with the lobby.
  void endTalk();

  /// By slot: the slot object while its figure is loaded.
  std::array<Ref<Object>, 10> Characters;
  Ref<MainCanvasSc> mainCanvasSc;
  Ref<Amity> amity;
  Ref<Object> ChatboxTrans;
  int Current_Charather = 0;
  /// A change is under way: drags and requests are refused.
  bool DontTouch = false;

 private:
  /// The values are the step in slots, and the side on which that neighbour stands.
  enum Side { kLeft = -1, kRight = 1 };

  void onCreate() override;
  void onFrame() override;
  void onHidden() override { dropDrag(); }

  int neighbour(Side side) const;
  Ref<Object> slotObject(int slot) const;
  void Loading_favchar();
  void loadFigure(int slot, float x);
  void unloadFigure(int slot);
  void eyeOnCheck();

  void request(Side side);
  void stepDrag();
  /// Lets go of a drag that something else has interrupted.
  void dropDrag();
  void stepSnapBack();
  void stepSlide();
  void startSlide(int destination);
  /// Make the neighbour on that side the current figure, after a short wait.
  void ChangeRight();
  void ChangeLeft();
  void stepSwitch();
  void switchTo(Side side);

  void stepCooldown();
  void showTalkBox(const std::string& text);
  void cutTalkShort();

  Found<SceneData> sceneData{"SceneData"};
  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};

  float ratio = 1;           ///< Screen pixels to one unit of a drag.
  float Pos1 = 0, Pos2 = 0;  ///< Pointer x at the press, and now.
  bool dragging_ = false;
  bool ResetPosition = false;  ///< Snapping back after a short drag.
  bool ChangePos = false;      ///< Sliding on after a long one.
  bool Changechar = false;     ///< The slide has begun.
  bool OnRight = false, OnLeft = false;

  /// A clock, where a routine would be ended by the figures being hidden and leave `DontTouch` set.
  struct PendingSwitch {
    Side side;
    float wait;
  };
  std::optional<PendingSwitch> switch_;

  bool talkon = false;
  float Timer = 0;  ///< Seconds of the talk's cooldown.
};

}  // namespace game
