#pragma once

#include "core/game.h"
#include "story/story_state.h"

namespace game {

class Popup_Favor;
class SoundManager;
class UserData;

/// One keyword on the favour page: locked by amity, then to be paid for, then to be heard.
class PreFab_Favor : public Component {
 public:
  /// Fills the row the first time, and brings its marks up to date every time.
  void setData(int idx, Popup_Favor& Sc);
  void showLock();
  void Click();

  Ref<Text> Level, Txt;
  Ref<Image> board;
  Ref<Object> lockimg;
  Ref<Object> paidMark;
  MemoryCardAmounts Need{};
  int missionidx = 0;  ///< The keyword.
  int needlevel = 0, charnum = 0;
  bool setup = false, paid = false;

 private:
  void readKeyword();
  bool locked() const;

  Ref<Popup_Favor> popup_Favor;
  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
