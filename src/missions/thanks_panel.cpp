/*
 * Fills, shows and hides a panel with a teammate's portrait, a line of text, a voice and the
 * rewards. `fill` looks up the line by character and occasion and leaves the voice in `soundsave`,
 * which `reveal` plays, so `fill` has to come first.
 */
#include "missions/thanks_panel.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/sound_manager.h"

namespace game {
namespace {

struct Line {
  int text, voice;
};

/// By slot, then by `Occasion`.
constexpr Line kLines[kSlotCount][3] = {
    {{12649, 42}, {12648, 41}, {12619, 39}},  // 1007
    {{12657, 48}, {12655, 46}, {12622, 43}},  // 1008
    {{12674, 45}, {12674, 45}, {12630, 43}},  // 1012
    {{12658, 43}, {12659, 44}, {12623, 41}},  // 1009
    {{12680, 46}, {12679, 45}, {12632, 43}},  // 1013
    {{12666, 45}, {12663, 42}, {12625, 40}},  // 1010
    {{12669, 42}, {12668, 41}, {12628, 40}},  // 1011
    {{12642, 41}, {12639, 38}, {12616, 36}},  // 1005
    {{12645, 44}, {12643, 42}, {12618, 41}},  // 1006
    {{12634, 45}, {12633, 44}, {12614, 43}},  // 1004
};

}  // namespace

COMPONENT(ThanksPanel) {
  FIELD(rewardcharimg);
  FIELD(ValueTxt);
  FIELD(RewordBox);
  FIELD(evimg);
  FIELD(particle);
}

void ThanksPanel::fill(int character, Occasion occasion, std::span<const Request::Data::RewardInfo> rewards,
                       Merge merge) {
  // Cleared before the lookup, so that a character without a slot does not speak with the voice of
  // the last fill.
  soundsave.clear();
  if (const auto slot = slotOfCharacter(character)) {
    // Rows follow the slots, not the character numbers, and columns the values of `Occasion`: 1007
    // with `kEpisodeRushed` (2) gets text 12619 and voice 39.
    const Line& line = kLines[*slot][static_cast<int>(occasion)];
    rewardcharimg->setSprite(portraitPath(character));
    setUiText(ValueTxt, line.text);
    soundsave = episodeVoice(character, line.voice);
  }
  addRewards(*RewordBox, rewards, merge);
  evimg->setActive(userData->runningEvent() != nullptr);
}

void ThanksPanel::reveal() {
  sound->SFXChange(kFanfare);
  if (!soundsave.empty()) sound->CharChange(soundsave);
  setActive(true);
  particle->restart();
}

void ThanksPanel::dismiss() {
  RewordBox->destroyChildren();
  evimg->setActive(false);
  setActive(false);
}

}  // namespace game
