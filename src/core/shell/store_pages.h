#pragma once

namespace game {

// Each opens the page in the store of the phone that the game runs on. Elsewhere there is no store.
void openGameStorePage();
void openSocialAppStorePage();

}  // namespace game
