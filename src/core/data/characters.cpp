/*
 * Derives a character's picture paths and voice clip names from its id: 1007 has portrait 1307 and
 * balloon portrait 1207.
 */
#include "core/data/characters.h"

#include <fmt/core.h>

#include "core/data/picture_paths.h"

namespace game {

std::string portraitPath(int id) { return profilePath(id + 300); }

std::string balloonPortraitPath(int id) { return facePath(id + 200); }

std::string episodeVoice(int id, int number) {
  const auto slot = slotOfCharacter(id);
  return slot ? fmt::format("episode-{}-{}", kHomeCharacters[*slot].voiceCode, number) : "";
}

}  // namespace game
