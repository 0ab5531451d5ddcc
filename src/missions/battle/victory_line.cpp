/*
 * Looks a character up in a fixed table of texts and voices and presents what it finds; the
 * portrait and the fanfare do not depend on the lookup.
 */
#include "missions/battle/victory_line.h"

#include "core/data/characters.h"
#include "core/data/texts.h"
#include "core/shell/sound_manager.h"

namespace game {
namespace {

struct VictoryLine {
  int character, text, voice;
};

constexpr int kDefeatText = 80259;
constexpr VictoryLine kVictoryLines[] = {
    {1004, 12634, 45}, {1005, 12642, 41}, {1006, 12645, 44}, {1007, 12649, 42}, {1008, 12657, 48},
    {1009, 12658, 43}, {1010, 12666, 45}, {1011, 12669, 42}, {1012, 12674, 45}, {1013, 12680, 46},
};

}  // namespace

void sayVictoryLine(int characterId, Image& portrait, const Ref<Text>& line) {
  const auto sound = findComponent<SoundManager>("SoundManager");
  portrait.setSprite(portraitPath(characterId));
  // Id 1005 gives text 12642 and voice 41. An id outside the table gives the end pointer, which
  // must not be read.
  const auto* victory = std::ranges::find(kVictoryLines, characterId, &VictoryLine::character);
  if (victory != std::end(kVictoryLines)) {
    setUiText(line, victory->text);
    sound->CharChange(episodeVoice(characterId, victory->voice));
  } else if (characterId == kGuideCharacter) {
    // The guide has a text but no voice in this code, so only the fanfare sounds.
    setUiText(line, kDefeatText);
  }
  sound->SFXChange("sfx_levelup1");
}

}  // namespace game
