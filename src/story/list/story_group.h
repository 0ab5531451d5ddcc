#pragma once

#include "core/game.h"

namespace game {

class SoundManager;
class Story_StoryBar;

struct Story_Category_Data {
  int idx = 0;  ///< The story.
  Ref<Story_StoryBar> obj;
};

/// A group of stories: a header, and below it a column of bars that folds away.
class Story_Category : public Component {
 public:
  /// The caption's text and the picture's number.
  void Set_data(int Textstr, int Imgstr);
  /// Folds or unfolds it.
  void View_data();
  /// The bar of a story, or missing.
  Ref<Story_StoryBar> barOf(int story) const;
  /// Appends an empty bar for a story.
  Ref<Story_StoryBar> addBar(int story);

  Ref<Text> Textstring;
  Ref<Image> Catimg;
  Ref<Object> arrow;  ///< Points down while the group is unfolded.
  bool View = true;   ///< Unfolded.
  std::vector<Story_Category_Data> List_Story_Category;

 private:
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
