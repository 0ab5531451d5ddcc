#pragma once

#include "core/game.h"
#include "core/shell/rewards/reward_icon.h"

namespace game {

class SoundManager;
class UserData;

/// What a teammate has a word to say about.
enum class Occasion { kVictory, kEpisodeCollected, kEpisodeRushed };

/// The end of a mission: the teammate, a word from them, and the rewards.
class ThanksPanel : public Component {
 public:
  /// Readies it, still hidden and silent. Someone without lines says nothing.
  void fill(int character, Occasion occasion, std::span<const Request::Data::RewardInfo> rewards,
            Merge merge = Merge::kNone);
  /// Shows it, with the fanfare and the teammate's voice.
  void reveal();
  /// Hides and empties it.
  void dismiss();

  Ref<Image> rewardcharimg;
  Ref<Text> ValueTxt;
  Ref<Object> RewordBox;
  Ref<Object> evimg;  ///< Shown while a special event runs.
  Ref<ParticleSystem> particle;
  std::string soundsave;

 private:
  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
