#pragma once

#include "core/data/tables/rows.h"
#include "core/game.h"

namespace game {

class MainCanvasSc;
class PopupManager;
class UserData;
struct LevelupRewardData;

/// The popup of a new user level. Closing it leads on to a new character or to the next queued level-up.
class Popup_Reward : public Component {
 public:
  void Set_Reward(const LevelupRewardData& data);
  void Okbutton();

  Ref<Image> charimg, LevelupBar;
  Ref<Text> Txt, BeforeTxt, AfterTxt, OK;
  Ref<Object> Fabloc;
  Ref<ParticleSystem> particle;
  bool ReadyNewChar = false;
  int ReadyNewnum = 0;

 private:
  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<MainCanvasSc> mainCanvasSc{"MainCanvas"};
};

/// The slot whose character is introduced after a rise from level `from` to level `to`.
std::optional<int> slotIntroducedBy(int from, int to);

/// Shows a level's line in `label`, with its voice and the fanfare. A level without a `line` is silent.
void sayLevelUpLine(Text& label, const TB_LEVELUP_DIRECTIONC::Array* line);

}  // namespace game
