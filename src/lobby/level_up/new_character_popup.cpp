#include "lobby/level_up/new_character_popup.h"

#include "core/data/characters.h"
#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/shell/popup_hub.h"
#include "core/shell/sound_manager.h"
#include "lobby/lobby_screen.h"

namespace game {
namespace {

constexpr int kMeetLabel = 80188, kHeading = 80189, kFirstHint = 80190, kSecondHint = 80191;
constexpr float kOpeningPause = 1;

struct Newcomer {
  int slot;
  int message;
  const char* voice;
};

constexpr Newcomer kNewcomers[] = {
    {3, 72971, "keyward-od-68"},  {4, 74861, "keyward-kisr-57"}, {5, 74861, "keyward-rg-32"},
    {6, 73261, "keyward-rd-58"},  {7, 70811, "keyward-bn-38"},   {8, 71481, "keyward-ro-78"},
    {9, 70501, "keyward-aur-92"},
};

const Newcomer* findNewcomer(int number) {
  for (const Newcomer& newcomer : kNewcomers) {
    if (unlockNumber(newcomer.slot) == number) return &newcomer;
  }
  return nullptr;
}

/// Takes a picture one frame towards opaque; false if it already is.
bool fadeIn(Image& picture) {
  if (picture.color.a >= 1) return false;
  picture.color.a += deltaTime();
  return true;
}

}  // namespace

COMPONENT(Popup_CharOpen) {
  FIELD(Backimg);
  FIELD(Frontimg);
  FIELD(Txtimg);
  FIELD(CharImg);
  FIELD(CharMes);
  FIELD(txt1);
  FIELD(txt2);
  FIELD(txt3);
  FIELD(txt4);
  FIELD(txt5);
  FIELD(button);
  FIELD(NewCharObj);
  FIELD(particle);
  HANDLER(Exitthis);
  HANDLER(exitChar);
}

void Popup_CharOpen::setNewChar(int charnum) {
  CharNum = charnum;
  for (const auto& picture : {Backimg, Frontimg, Txtimg}) {
    picture->setSprite(facePath(charnum++));
  }
  starton = true;
  setUiText(txt5, kMeetLabel);
}

void Popup_CharOpen::onFrame() {
  if (std::exchange(Testing, false)) setNewChar(unlockNumber(kFirstLockedSlot));
  if (!starton) return;
  Timer += deltaTime();
  if (Timer < kOpeningPause || fadeIn(*Backimg) || fadeIn(*Frontimg)) return;
  if (!std::exchange(OnVoice, true)) setvoice(CharNum);
  if (!fadeIn(*Txtimg)) button->setActive(true);
}

void Popup_CharOpen::setvoice(int charnum) {
  if (const Newcomer* newcomer = findNewcomer(charnum)) sound->CharChange(newcomer->voice);
}

void Popup_CharOpen::Exitthis() {
  for (const auto& picture : {Backimg, Frontimg, Txtimg}) {
    picture->color.a = 0;
    picture->sprite = {};
  }
  starton = OnVoice = false;
  Timer = 0;
  button->setActive(false);
  setActive(false);

  if (const Newcomer* newcomer = findNewcomer(CharNum)) {
    CharImg->setSprite(portraitPath(characterInSlot(newcomer->slot)));
    setUiText(CharMes, newcomer->message);
  }
  setUiText(txt1, kHeading);
  setUiText(txt2, kFirstHint);
  setUiText(txt3, kSecondHint);
  setUiText(txt4, kTextOk);
  sound->SFXChange(kFanfare);
  NewCharObj->setActive(true);
  particle->restart();
}

void Popup_CharOpen::exitChar() {
  mainCanvas->Charcheck();
  NewCharObj->setActive(false);
  popupManager->popLevelUp();
}

}  // namespace game
