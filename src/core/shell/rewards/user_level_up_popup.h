#pragma once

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

/// Shows the interface text `comment` in `label`, with its voice and the fanfare.
void sayLevelUpLine(const Ref<Text>& label, int comment, std::string_view voice);

}  // namespace game
