#pragma once

#include "core/game.h"

namespace game {

class SceneData;
class SoundManager;
class Story_Category;
class Story_StoryBar;
class Story_Title;
class UserData;

/// The story list: three tabs of groups, with a bar for each story in the player's list.
class Canvas_Story : public Component {
 public:
  static constexpr int kTabCount = 3;

  /// Adds the bars that are missing, brings the others up to date and toggles the curtain.
  void Isthatload();
  void ButtonMain() { showTab(1); }
  void ButtonTeam() { showTab(2); }
  void Buttonother() { showTab(3); }
  void Show_allData() { Showall = !Showall; }
  /// Closes the screen.
  void clearData();
  /// The bar of a story, or missing.
  Ref<Story_StoryBar> barOf(int story) const;

  Ref<ScrollView> scroll;
  Ref<Object> MainContent;
  std::array<Ref<Object>, kTabCount> tabMarks;  ///< The look of each tab's button while it is the chosen one.
  int TitleNow = 0;                             ///< The tab on show, from 1.
  std::vector<Ref<Story_StoryBar>> List_StoryBar;
  bool Showall = true;

 private:
  struct Tab {
    Ref<Story_Title> header;
    std::string caption;
  };

  void onCreate() override;
  void makeTabs();
  Story_Category& groupOf(Story_Title& tab, int number);
  void showTab(int number);

  std::array<Tab, kTabCount> tabs_;
  Found<SceneData> sceneData{"SceneData"};
  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
