// The costume panel slides away to show the whole figure: first its handle sinks, then the panel.

#include "core/shell/scene_data.h"
#include "lobby/costumes/costume_screen.h"
#include "lobby/lobby_screen.h"

namespace game {
namespace {

/// The entries of `Hidingobj`.
enum Piece { kHandle, kRecall, kPanel };

/// A height to reach, and the units a second to go at.
struct Move {
  float y, speed;
};
constexpr Move kHandleDown{-210, 200}, kPanelDown{-480, 1000};
constexpr Move kPanelUp{0, 800}, kHandleUp{-190, 1000};
constexpr float kFadeSpeed = 2;

/// Takes one frame's step, unless `piece` has arrived.
bool stillMoving(Object& piece, Move move) {
  if (piece.position.y == move.y) return false;
  piece.position.y = moveTowards(piece.position.y, move.y, move.speed * deltaTime());
  return true;
}

}  // namespace

void Canvas_Costume::HidebuttonOff() {
  if (!WantSeting || !NowSetting) return;
  WantSeting = false;
  Hidingobj[kRecall]->setActive(true);
  sceneData->Get_MainCanvasSc()->costumeHideButton();
}

void Canvas_Costume::HidebuttonON() {
  if (WantSeting || NowSetting) return;
  WantSeting = true;
  Hidingobj[kRecall]->setActive(false);
}

void Canvas_Costume::onFrame() {
  if (NowSetting == WantSeting) return;
  WantSeting ? slideBack() : slideAway();

  const float alpha = WantSeting ? 1 : 0;
  const float step = NowSetting == WantSeting ? 1 : kFadeSpeed * deltaTime();
  for (const Ref<Object>& fading : Hidingimg) fading->tint.a = moveTowards(fading->tint.a, alpha, step);
}

void Canvas_Costume::slideBack() {
  if (stillMoving(*Hidingobj[kPanel], kPanelUp) || stillMoving(*Hidingobj[kHandle], kHandleUp)) return;
  NowSetting = true;
  sceneData->Get_MainCanvasSc()->costumeHideButton();
}

void Canvas_Costume::slideAway() {
  if (stillMoving(*Hidingobj[kHandle], kHandleDown) || stillMoving(*Hidingobj[kPanel], kPanelDown)) return;
  NowSetting = false;
}

}  // namespace game
