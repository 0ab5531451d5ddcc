#pragma once

#include "core/game.h"

namespace game {

class BattleMode;
class LodingCanvasSc;
class SoundManager;
class UserData;

/// The card that introduces a stage with its place, its title and a tip. A tap hands over to the battle.
class Explain : public Component {
 public:
  void setData(int area, int level);
  /// Brings the card in, once its object is shown.
  void TurnOn() { startRoutine(lodingEnd()); }
  void Click();

  Ref<Text> TitleTxt, ExplainTxt;
  Ref<Image> blackboard;  ///< Lies over the card; its alpha is the fade.
  Ref<BattleMode> battleMode;

 private:
  Routine lodingEnd();
  void onFrame() override;
  void handOver();

  Found<UserData> userData{"UserData"};
  Found<LodingCanvasSc> lodingCanvas{"SceneLodingCanvas"};
  Found<SoundManager> sound{"SoundManager"};
  bool turnon = false, turnoff = false;
  bool arriving_ = false;  ///< The curtain is still to be toggled.
};

}  // namespace game
