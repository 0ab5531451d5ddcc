// How one row of the script is put on the stage.

#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/shell/sound_manager.h"
#include "story/dialog/dialog_box.h"
#include "story/figure.h"
#include "story/player/dialog_list.h"
#include "story/player/script_player.h"

namespace game {
namespace {

constexpr float kSecondsPerMillisecond = 0.001f;
constexpr Vec2 kSkeletalPosition{0, -230.3f}, kFlatPosition{0, -224.5f}, kActorScale{0.9f};

// Whoever enters the middle slot stands in front of the other two.
constexpr int kMiddleSlot = 1;
constexpr int kMiddleSkeletalOrder = 4, kMiddleFlatOrder = 5;

/// Takes over `wanted`, and says whether that was a change.
bool changeTo(std::optional<std::string>& current, const std::string& wanted) {
  // The very first call finds no value, and that differs even from an empty string, so it counts
  // as a change.
  return std::exchange(current, wanted) != wanted;
}

}  // namespace

void Story::Nextfun() {
  // A tap is dropped, not queued, while the story is off, the row's delay is running or an effect
  // holds set.
  if (!StoryMode || fTime < delay || set) return;
  fTime = 0;
  // Tested before counting up, so the last row stays on stage until one more call.
  if (NowSceneNumber == LastSceneNumber) return endfunction();
  ++NowSceneNumber;
  logDebug("{}", NowSceneNumber);
  const ScriptRow* row = script_.row(NowSceneNumber);
  // A gap in the numbers uses up one tap: with rows 1, 2 and 4, the tap after 2 changes nothing on
  // stage and the next shows 4.
  if (!row) return;

  delay = row->delay * kSecondsPerMillisecond;
  if (row->artwork != artworknum) showArtwork(row->artwork);
  if (row->BG != BackGroundnum) showBackground(row->BG);
  showActors(*row);
  if (row->speaker_ballon != 0) showBox(*row);
  startEffect(row->effect);
  playSounds(*row);
}

void Story::showBackground(int number) {
  BackGroundnum = number;
  BackGround->setSprite(backgroundPath(number));
}

void Story::showArtwork(int number) {
  artworknum = number;
  Artworkobj->sprite = number == 0 ? nullptr : loadSprite(artworkPath(number));
}

// Null means that the actor is a flat picture or that the number is 0, and the callers use it as
// that test.
Ref<Object> Story::skeletalActor(int actor) const {
  const auto entry = std::ranges::find(List_Story_Char, actor, &ReadytoStory::idx);
  return entry == List_Story_Char.end() ? nullptr : entry->Obj;
}

void Story::showActors(const ScriptRow& row) {
  const auto cues = cuesOf(row);
  // All leave before any enters, because an actor may be changing slots.
  for (int slot = 0; slot < kStageSlots; ++slot) {
    // With a single loop, an actor going from slot 2 to slot 0 would enter slot 0 and then be
    // parked by the leave of slot 2.
    if (cues[slot].actor != NowActornum[slot]) leave(slot);
  }
  for (int slot = 0; slot < kStageSlots; ++slot) {
    const Cue& cue = cues[slot];
    const Ref<Object> figure = skeletalActor(cue.actor);
    // leave has set the changed slots to 0, so a cue of 0 matches here and nobody enters an
    // emptied slot.
    if (cue.actor != NowActornum[slot]) {
      const Object& actor = enter(slot, cue.actor);
      if (slot == kMiddleSlot) setFigureOrder(actor, figure ? kMiddleSkeletalOrder : kMiddleFlatOrder);
    }
    if (!figure) continue;
    if (showEmote(*figure, cue.emotion)) logDebug("Emotion{} : {}", slot + 1, cue.emotion);
    // The code is remembered by the slot: a newcomer with the same one keeps the face that it last had.
    if (cue.face != face[slot] && showExpression(*figure, scriptExpression(cue.face))) face[slot] = cue.face;
  }
}

// A flat picture is destroyed, as enter makes a new one each time. A skeletal figure goes back to
// ActorReady for reuse, and gets back the drawing order that the middle slot may have changed.
void Story::leave(int slot) {
  const Ref<Object> figure = skeletalActor(std::exchange(NowActornum[slot], 0));
  if (!figure) return slots()[slot]->destroyChildren();
  figure->setParent(*ActorReady);
  figure->position = Vec2{0};
  setFigureOrder(*figure, kFigureOrder);
}

Object& Story::enter(int slot, int actor) {
  NowActornum[slot] = actor;
  Object& place = *slots()[slot];
  Ref<Object> figure = skeletalActor(actor);
  if (figure) {
    figure->setParent(place);
    figure->position = kSkeletalPosition;
  } else {
    figure = place.createChild(std::to_string(actor));
    figure->add<SpriteRenderer>().setSprite(actorPath(actor));
    figure->position = kFlatPosition;
  }
  figure->scale = kActorScale;
  return *figure;
}

void Story::showBox(const ScriptRow& row) {
  const int kind = row.speaker_ballon;
  // Any other non-zero kind adds no box, yet the list still scrolls to its start.
  if (kind >= kSpeechBox && kind <= kEmphasisBox) {
    const std::string speaker = kind <= kThoughtBox ? uiText(row.speaker_name) : "";
    const auto box = showDialog(DialogTrans->object(), kind, script_.line(row), speaker);
    DialogTrans->Set_FirstlocOnObj(box->object());
  }
  scrollRect->scrollToStart();
}

void Story::playSounds(const ScriptRow& row) {
  // A sound named in successive rows is started once; a row with an empty name between them makes
  // it start again.
  if (changeTo(NowSfx, row.sfx)) sound->SFXChange(row.sfx);
  if (changeTo(NowVoice, row.voice)) sound->CharChange(row.voice);
  if (changeTo(NowBgm, row.BGM)) sound->BgChange(row.BGM);
}

}  // namespace game
