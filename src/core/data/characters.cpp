#include "core/data/characters.h"

#include <fmt/core.h>

namespace game {

std::string portraitPath(int id) { return fmt::format("Intro/Portrait/{}", id + 300); }

std::string balloonPortraitPath(int id) { return fmt::format("PatchRes/portrait/{}", id + 200); }

std::string episodeVoice(int id, int number) {
  const auto slot = slotOfCharacter(id);
  return slot ? fmt::format("episode-{}-{}", kHomeCharacters[*slot].voiceCode, number) : "";
}

}  // namespace game
