#include "missions/teammate_picker.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/sound_manager.h"
#include "lobby/amity_gauge.h"

namespace game {
namespace {

constexpr Color kUnavailableTint = rgb(100, 100, 100);
constexpr int kNobodyIsFreeText = 90014;
constexpr int kAcceptVoice = 9, kDeclineVoice = 10;

constexpr int answerText(int id, bool accepts) { return (accepts ? 12300 : 12310) + id - 1003; }

}  // namespace

COMPONENT(TeammateSlot) {
  FIELD(button);
  FIELD(charimg);
  FIELD(exp);
  FIELD(Level);
  FIELD(Levelimg);
  FIELD(selimg);
}

COMPONENT(TeammatePicker) {
  FIELD(slots);
  FIELD(BallonImg);
  FIELD(BallonTxt);
  FIELD(onPick);
  HANDLER(pick);
}

void TeammatePicker::fill(const std::function<bool(int)>& busy) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int id = characterInSlot(slot);
    const int level = userData->Get_CharLevel(id);
    const bool met = isSlotOpen(slot, userData->Get_UserLevel());

    TeammateSlot& face = *slots[slot];
    face.available = met && !(busy && busy(id));
    face.charimg->setSprite(balloonPortraitPath(id));
    face.charimg->color = face.available ? kWhite : kUnavailableTint;
    face.Level->setNumber(level);
    face.Levelimg->setActive(met);
    face.exp->setFillAmount(progress(userData->getCharExp(id), amityNeeded(*userData, level)));
  }
  setInteractable(true);
  imgcheck(kNobody);
}

void TeammatePicker::pick(int slot) {
  if (slot != stageChar) {
    sound->SFXChange(kButtonSound);
    imgcheck(slot);
    showBalloon(character(), answerText(character(), ready()), ready());
    sound->CharChange(episodeVoice(character(), ready() ? kAcceptVoice : kDeclineVoice));
  }
  onPick();
}

void TeammatePicker::pickAvailable() {
  const int favourite = userData->Get_Favorites_character_Number();
  if (slots.at(favourite)->available) return pick(favourite);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slots[slot]->available) return pick(slot);
  }
  showBalloon(kHeadLibrarian, kNobodyIsFreeText, false);
  onPick();
}

void TeammatePicker::setInteractable(bool interactable) {
  for (const auto& face : slots) face->button->interactable = interactable;
}

void TeammatePicker::imgcheck(int num) {
  stageChar = num;
  for (int slot = 0; slot < kSlotCount; ++slot) slots[slot]->selimg->setActive(slot == num);
}

void TeammatePicker::showBalloon(int speaker, int text, bool available) {
  BallonImg->setSprite(balloonPortraitPath(speaker));
  BallonImg->color = available ? kWhite : kUnavailableTint;
  setUiText(BallonTxt, text);
}

}  // namespace game
