#pragma once

#include "core/game.h"

namespace game {

class MainCanvasSc;
class SoundManager;
class UserData;
struct Tables;

/// The text ids of the hints that the star may give on a weekday.
std::vector<int> starHints(const Tables& tables, int weekday);

/// Shows the star of a weekday. A code that is no weekday leaves the picture as it is.
void showWeekdayStar(Image& picture, int weekday);

/// The star of the day: its picture, sparks and sound follow the server's weekday.
class StarChangeSc : public Component {
 public:
  void SetToday();
  void OnSound();

  Ref<ParticleSystem> particle;

 private:
  void onCreate() override;

  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
  Found<MainCanvasSc> mainCanvasSc{"MainCanvas"};
  Ref<Image> TodayStar;
  std::string starsound;
};

}  // namespace game
