#pragma once

#include "core/game.h"

namespace game {

/// A story group under a tab of the story list.
struct Story_Title_Data {
  int Idx = 0;
  Ref<Object> obj;
};

/// The header of one tab of the story list.
class Story_Title : public Component {
 public:
  /// The caption, then the picture's name.
  void Set_Title(std::string imgstr, std::string_view titlestr);
  /// Shows and hides the groups by turns.
  void View_Data();
  void clearData();

  Ref<Image> Titleimg;
  Ref<Text> TitleText;
  std::vector<Story_Title_Data> List_Story_Title;
  bool view = false;
};

}  // namespace game
