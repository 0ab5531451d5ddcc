// The carousel's window of three figures, and the drags and slides that move it.

#include "lobby/home/carousel.h"

#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "engine/ui/event_router.h"
#include "lobby/amity_gauge.h"
#include "lobby/costumes/costume_screen.h"
#include "lobby/home/face.h"
#include "lobby/home/layers.h"
#include "lobby/lobby_screen.h"

namespace game {
namespace {

constexpr float kSlotSpacing = 9;
/// How far a drag over half the screen moves the figures.
constexpr float kHalfScreenDrag = 3.45f;
/// The shortest drag, in screen pixels, that brings on a neighbour.
constexpr float kSwipeLength = 150;
/// Within this of the middle, the carousel counts as being at rest.
constexpr float kRestWindow = 0.3f;
constexpr float kSnapSpeed = 20, kSlideSpeed = 50, kSwitchWait = 0.1f;

Color lockTint(SlotLock lock) {
  if (lock == SlotLock::kOpen) return kWhite;
  return lock == SlotLock::kOneLevelShort ? kGray : kBlack;
}

/// Whether a press at `point` is the lobby's own, and not one that a popup, an alert or the curtain takes.
bool pressedOnLobby(Vec2 point, const Object& lobby) {
  // A press that hits nothing belongs to the lobby. Otherwise the loop climbs the parents until it
  // meets the lobby, or runs out and leaves `hit` null, which means that something else was
  // pressed.
  Ref<Object> hit = hitTest(point);
  if (!hit) return true;
  while (hit && hit.get() != &lobby) hit = hit->parent();
  return static_cast<bool>(hit);
}

}  // namespace

void CharChangeSc::onCreate() {
  if (!sceneData) {
    logDebug("CharChangeSc -> NotFound : UserData");
    return setActive(false);
  }
  sceneData->Set_CharChangeSc(this);
  Current_Charather = userData->Get_Favorites_character_Number();
  Loading_favchar();
}

void CharChangeSc::onFrame() {
  stepCooldown();
  if (ResetPosition) stepSnapBack();
  // A pending switch holds off further sliding until `switchTo` has put the figures in their new
  // places.
  if (switch_) {
    stepSwitch();
  } else if (ChangePos || OnRight || OnLeft) {
    stepSlide();
  }
  stepDrag();
}

// Adding the slot count keeps the sum from going negative: left of slot 0 is (0 - 1 + 10) % 10 =
// 9, and right of 9 is 0.
int CharChangeSc::neighbour(Side side) const { return (Current_Charather + side + kSlotCount) % kSlotCount; }

Ref<Object> CharChangeSc::slotObject(int slot) const { return object().child(std::to_string(slot)); }

Ref<Object> CharChangeSc::retanimeParent(int number) const { return Characters.at(number); }

// The window.

void CharChangeSc::Loading_favchar() {
  amity->func(characterInSlot(Current_Charather));
  loadFigure(Current_Charather, 0);
  // The sides are -1 and 1, so the neighbours stand at -9 and 9.
  for (const Side side : {kLeft, kRight}) loadFigure(neighbour(side), kSlotSpacing * static_cast<int>(side));
  if (!isSlotOpen(neighbour(kRight), userData->Get_UserLevel())) {
    logDebug("Current_Charather:{}", Current_Charather);
  }
  CharLevelcheck();
}

void CharChangeSc::loadFigure(int slot, float x) {
  const Ref<Object> holder = slotObject(slot);
  const std::string folder = fmt::format("PatchRes/PreFabs/CharSpineFabs/Char/{}/", slot);
  instantiate<SkeletonAnimation>(folder + "body", *holder)->sortingOrder = SPINE_CHARACTER_BODY;
  instantiate<SkeletonAnimation>(folder + "Face", *holder)->sortingOrder = SPINE_CHARACTER_FACE;
  holder->position = {x, 0};
  Characters[slot] = holder;
  startRoutine(Load_Costume(slot));
}

void CharChangeSc::unloadFigure(int slot) {
  // The entry is emptied as the figure goes, which makes `CharLevelcheck` skip the slot. The slot
  // object itself stays for the next load.
  const Ref<Object> holder = std::exchange(Characters[slot], nullptr);
  holder->child(kHomeBody)->destroy();
  holder->child(kHomeFace)->destroy();
  holder->child("Costume")->destroyChildren();
  releaseUnusedResources();
}

void CharChangeSc::CharLevelcheck() {
  for (int slot = kFirstLockedSlot; slot < kSlotCount; ++slot) {
    if (!Characters[slot]) continue;
    for (const std::string_view part : {kHomeBody, kHomeFace}) {
      Characters[slot]->child(part)->get<SkeletonAnimation>()->color =
          lockTint(slotLock(slot, userData->Get_UserLevel()));
    }
  }
}

// Moving it.

void CharChangeSc::Func_OnRight() { request(kRight); }
void CharChangeSc::Func_OnLeft() { request(kLeft); }

void CharChangeSc::request(Side side) {
  // Tests and takes the busy flag in one step. A refused request changes nothing, and `switchTo`
  // gives the flag back.
  if (std::exchange(DontTouch, true)) return;
  (side == kRight ? OnRight : OnLeft) = true;
  // Must come while `Current_Charather` is still the old slot, since the neighbour is counted from
  // there.
  sceneData->Get_Canvas_Costume()->Set_Currentchar(neighbour(side));
}

void CharChangeSc::stepDrag() {
  // The costume screen would not learn of a drag, and closing its tutorial has cleared the busy flag.
  const bool covered = sceneData->Get_PopupManager()->PopupOn || sceneData->Get_Canvas_Costume();
  if (covered || ResetPosition || ChangePos || DontTouch) return dropDrag();

  if (input().pointerPressed && pressedOnLobby(input().pointer, mainCanvasSc->object())) {
    dragging_ = true;
    Pos1 = input().pointer.x;
    // On a screen 1080 pixels wide this is 540 / 3.45, about 157 pixels a unit, so a drag of 314
    // pixels moves the figures by two.
    ratio = screenSize().x / 2 / kHalfScreenDrag;
  }
  if (!dragging_) return;
  Pos2 = input().pointer.x;
  // Measured from the press rather than added up by frame, so the figures stay with the pointer.
  object().position.x = (Pos2 - Pos1) / ratio;
  if (input().pointerReleased) {
    dragging_ = false;
    (std::abs(Pos1 - Pos2) < kSwipeLength ? ResetPosition : ChangePos) = true;
  }
}

void CharChangeSc::dropDrag() {
  if (std::exchange(dragging_, false)) ResetPosition = true;
}

void CharChangeSc::figureTapped() {
  if (std::abs(object().position.x) <= kRestWindow) talk();
}

void CharChangeSc::stepSnapBack() {
  float& x = object().position.x;
  // Inside the rest window the position jumps to 0, which ends the snap on an exact value.
  x = std::abs(x) > kRestWindow ? moveTowards(x, 0, kSnapSpeed * deltaTime()) : 0;
  ResetPosition = x != 0;
}

void CharChangeSc::stepSlide() {
  DontTouch = true;
  float& x = object().position.x;
  const bool requested = OnRight || OnLeft;
  // A request has its direction from the flags, a drag from its sign: figures pulled to the left
  // bring on the right neighbour.
  const Side side = (requested ? OnRight : x < 0) ? kRight : kLeft;
  // The carousel moves against the side: the right neighbour stands at 9 and reaches the middle
  // when the carousel is at -9.
  const float end = -kSlotSpacing * static_cast<int>(side);
  // `Changechar` makes this run once for each slide after a drag. A requested turn skips it and
  // goes to its end in a single step.
  if (!requested && !std::exchange(Changechar, true)) startSlide(neighbour(side));
  x = requested ? end : moveTowards(x, end, kSlideSpeed * deltaTime());
  if (x != end) return;
  ResetPosition = ChangePos = Changechar = OnRight = OnLeft = false;
  side == kRight ? ChangeRight() : ChangeLeft();
}

void CharChangeSc::ChangeRight() { switch_ = {kRight, kSwitchWait}; }
void CharChangeSc::ChangeLeft() { switch_ = {kLeft, kSwitchWait}; }

void CharChangeSc::startSlide(int destination) {
  cutTalkShort();
  amity->func(characterInSlot(destination));
  mainCanvasSc->RightButtons->setActive(isSlotOpen(destination, userData->Get_UserLevel()));
}

void CharChangeSc::stepSwitch() {
  switch_->wait -= deltaTime();
  // The pending switch is emptied before it is carried out, so it runs once.
  if (switch_->wait <= 0) switchTo(std::exchange(switch_, std::nullopt)->side);
}

void CharChangeSc::switchTo(Side side) {
  const float ahead = kSlotSpacing * static_cast<int>(side);
  // Has to precede the change of `Current_Charather`, from which both neighbours are counted.
  // Turning right from slot 3 unloads 2, makes 4 current and loads 5.
  unloadFigure(neighbour(side == kRight ? kLeft : kRight));
  // The figures are moved by one spacing and the carousel is set back to 0 in the same call, so
  // nothing seems to jump: the new figure was at 9 in a carousel at -9, and is now at 0 in one at
  // 0.
  Characters[Current_Charather]->position.x = -ahead;
  Current_Charather = neighbour(side);
  userData->Set_Current_Char(Current_Charather);
  Characters[Current_Charather]->position.x = 0;
  loadFigure(neighbour(side), ahead);
  // The newly loaded neighbour has no lock tint yet.
  CharLevelcheck();
  object().position.x = 0;
  DontTouch = false;

  if (!mainCanvasSc->OnLobby) return;
  // The cooldown and the talk flag left by the former character are cleared before the new one
  // talks.
  Timer = 0;
  talkon = false;
  talk();
}

COMPONENT(CharChangeSc) {
  FIELD(mainCanvasSc);
  FIELD(amity);
  FIELD(ChatboxTrans);
  HANDLER(figureTapped);
}

}  // namespace game
