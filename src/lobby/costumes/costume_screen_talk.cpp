// What the characters say on the costume screen.

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/scene_data.h"
#include "lobby/costumes/costume_screen.h"
#include "lobby/home/carousel.h"
#include "lobby/home/face.h"
#include "story/dialog/dialog_box.h"

namespace game {
namespace {

/// The values of a line's `kind`. A greeting's subject is a character; that of the others, a costume.
enum LineKind { kGreeting = 1, kPuttingOn, kTakingOff };

}  // namespace

void Canvas_Costume::Talk(int Num) {
  // `Num` is a slot, while the tables are keyed by character id.
  const int id = characterInSlot(Num);
  if (isSlotOpen(Num, userData->Get_UserLevel())) return respond(Num, kGreeting, id);
  const auto* character = rowByIdx(userData->tB_CHARACTERC.TB_CHARACTER, id);
  // A character without a row still gets a bubble with its name, only with no text.
  say(Num, character ? uiText(character->close_ment) : "", uiText(nameTextId(id)));
}

void Canvas_Costume::TalkaboutCloath(int idx, bool NowEquip, int CharNum) {
  // The flag tells the state before the change, so a costume that was worn is now being taken off.
  respond(CharNum, NowEquip ? kTakingOff : kPuttingOn, idx);
}

void Canvas_Costume::respond(int slot, int kind, int subject) {
  // One table serves all three kinds, and the kind decides which column must equal `subject`: the
  // character for kind 1, the costume for 2 and 3. The first match wins.
  const auto* line = firstMatch(userData->tB_COSTUME_RESPONEC.TB_COSTUME_RESPONE, [&](auto& row) {
    return row.kind == kind && (kind == kGreeting ? row.character_idx : row.costume_idx) == subject;
  });
  if (!line) return say(slot, "", "");
  // The slot must be loaded, as `retanimeParent` gives null for others. A neighbour that the
  // carousel is about to turn to already is.
  playHomeFace(*sceneData->Get_CharChangeSc()->retanimeParent(slot), line->face);
  say(slot, uiText(line->comment), uiText(line->speaker_name));
}

void Canvas_Costume::say(int slot, std::string_view text, std::string_view speaker) {
  // Old bubbles are cleared first, so that a new remark replaces the last one.
  clearBubbles();
  showTalkBubble(*ChatboxTrans, text, speaker, *sceneData->Get_CharChangeSc()->retanimeParent(slot));
}

void Canvas_Costume::clearBubbles() {
  for (const Ref<Object>& bubble : ChatboxTrans->children()) bubble->get<Story_TextBox>()->clearData();
}

}  // namespace game
