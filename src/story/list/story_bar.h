#pragma once

#include "core/game.h"

namespace game {

class PopupManager;
class UserData;

/// One story in the list.
class Story_StoryBar : public Component {
 public:
  /// The story's number, the texts of its name and of the invitation to look, and its tab's caption.
  void Set_Data(int data, int NameTextstr, int seeTextstr, const std::string& title);
  /// Sets the marks by the user level and, if that is high enough, by `statecheck`.
  void levelCheck();
  /// A locked story is new if the one before it has been read, and dark if not.
  void statecheck();
  void On_Click();

  Ref<Text> StoryNameText, SeeText;
  Ref<Object> BlackImg, Newimg;
  int InfoIdx = 0;
  std::string Title;

 private:
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<UserData> userData{"UserData"};
};

}  // namespace game
