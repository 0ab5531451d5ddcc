// What the home character says.

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/sound_manager.h"
#include "lobby/home/carousel.h"
#include "lobby/home/face.h"
#include "lobby/home/talk_lines.h"
#include "story/dialog/dialog_box.h"

namespace game {
namespace {

constexpr float kCooldown = 2.5f;

}  // namespace

void CharChangeSc::talk() {
  if (std::exchange(talkon, true)) return;
  const int id = characterInSlot(Current_Charather);
  if (!isSlotOpen(Current_Charather, userData->Get_UserLevel())) {
    const auto* character = rowByIdx(userData->tB_CHARACTERC.TB_CHARACTER, id);
    return showTalkBox(character ? uiText(character->close_ment) : "");
  }

  const auto List_Talk = talkLines(*userData, speakerId(id), userData->Get_Week(), userData->Get_Time());
  const TalkData* line = randomPick(List_Talk);
  if (!line) return;
  const std::string* text = textById(userData->tB_TEXT_LIVEC.TB_TEXT_LIVE, line->comment);
  playHomeFace(*Characters[Current_Charather], line->face);
  showTalkBox(text ? *text : "");
  sound->CharChange(line->voice);
}

void CharChangeSc::showTalkBox(const std::string& text) {
  const std::string name = uiText(nameTextId(characterInSlot(Current_Charather)));
  showTalkBubble(*ChatboxTrans, text, name, *Characters[Current_Charather]);
  releaseUnusedResources();
}

void CharChangeSc::stepCooldown() {
  if (!talkon) return;
  Timer += deltaTime();
  if (Timer < kCooldown) return;
  talkon = false;
  Timer = 0;
}

void CharChangeSc::endTalk() {
  if (ChatboxTrans->childCount() == 0) return;
  ChatboxTrans->destroyChildren();
  playHomeFace(*Characters[Current_Charather], kNeutralFace);
}

void CharChangeSc::cutTalkShort() {
  constexpr float kBoxClosing = 3, kCooldownLeft = 0.5f;
  for (const auto& box : ChatboxTrans->children()) {
    box->get<Story_TextBox>()->Timer = kBoxClosing;
    Timer = kCooldown - kCooldownLeft;
  }
}

}  // namespace game
