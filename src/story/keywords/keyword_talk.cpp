#include "story/keywords/keyword_talk.h"

namespace game {

// PENDING
COMPONENT(KeywordTalk) {}

}  // namespace game
