/*
 * Steps through the numbered pictures of one tutorial at a time. setTutorial starts at page 0,
 * Next moves on with each tap, and after the last page Clear hides the overlay and frees the hub.
 */
#include "core/shell/popups/tutorial_overlay.h"

#include "core/shell/popup_hub.h"

namespace game {
namespace {

struct Tutorial {
  const char* prefix;
  int pages;
};

// Indexed by `game::TutorialType`, so the rows must keep the order of that enum. Pages count from
// 0: three pages of "tutorial/Card" are Card0, Card1 and Card2.
constexpr Tutorial kTutorials[] = {
    {"tutorial/Card", 3},   {"tutorial/Costume", 1}, {"tutorial/Event", 1},  {"tutorial/Main", 3},
    {"tutorial/Market", 3}, {"tutorial/Mission", 2}, {"tutorial/search", 2},
};

}  // namespace

COMPONENT(TutorialSc) {
  FIELD(Tutorialobj);
  HANDLER(Next);
}

void TutorialSc::setTutorial(int type) {
  if (type < 0 || type >= std::ssize(kTutorials)) return logError("There is no tutorial {}", type);
  // Must run before the type changes, since it clears the picture of the old type. It also resets
  // the page to 0.
  hide();
  TutorialType = type;
  setActive(true);
  showPage();
}

void TutorialSc::showPage() {
  Image& picture = *Tutorialobj.at(TutorialType);
  picture.setSprite(fmt::format("{}{}", kTutorials[TutorialType].prefix, page));
  picture.setActive(true);
}

void TutorialSc::Next() {
  // The event popup is still open under its tutorial, so the hub stays busy.
  if (TutorialType == kEventTutorial) return hide();
  // With three pages, the first two taps show pages 1 and 2, and the third reaches 3 and closes.
  if (++page == kTutorials[TutorialType].pages) return Clear();
  showPage();
}

void TutorialSc::Clear() {
  hide();
  popupManager->PopupOFF();
}

void TutorialSc::hide() {
  Image& picture = *Tutorialobj.at(TutorialType);
  picture.setActive(false);
  picture.sprite = {};
  setActive(false);
  page = 0;
}

void TutorialSc::onFrame() {
  int type = 0;
  for (bool* test : {&test1, &test2, &test3, &test4, &test5, &test6}) {
    // The exchange resets the switch, so it fires once. If several are set in one frame, the last
    // one stays on screen.
    if (std::exchange(*test, false)) setTutorial(type);
    ++type;
  }
}

}  // namespace game
