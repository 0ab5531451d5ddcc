#include "core/shell/loading_curtain.h"

#include "core/shell/scene_data.h"

namespace game {
namespace {

// Alpha per second.
constexpr float kFadeInSpeed = 10;
constexpr float kFadeOutSpeed = 2;

/// Whether the layer has reached `alpha`.
bool fade(Image& layer, float alpha, float speed) {
  layer.color.a = moveTowards(layer.color.a, alpha, speed * deltaTime());
  return layer.color.a == alpha;
}

}  // namespace

COMPONENT(LodingCanvasSc) {
  FIELD(Obj1);
  FIELD(Obj2);
}

void LodingCanvasSc::onCreate() {
  object().surviveSceneLoads();
  const auto sceneData = findComponent<SceneData>("SceneData");
  if (!sceneData) return logDebug("LodingCanvasSc -> NotFound : SceneData");
  sceneData->matchCanvas(object());
  sceneData->Set_LodingCanvasSc(*this);
  Func_LoadScene();
}

void LodingCanvasSc::Func_LoadScene() {
  WantState = !WantState;
  logDebug("WantState = {}", WantState);
}

void LodingCanvasSc::raise() {
  setActive(true);
  Func_LoadScene();
}

void LodingCanvasSc::Func_On() {
  setActive(true);
  WantState = true;
}

void LodingCanvasSc::onFrame() {
  if (std::exchange(Test, false)) Func_LoadScene();
  // Only the wanted state decides, so a fade that is reversed half-way still runs to its end.
  WantState ? fadeIn() : fadeOut();
}

void LodingCanvasSc::fadeIn() {
  fade(*Obj2, 1, kFadeInSpeed);
  if (fade(*Obj1, 1, kFadeInSpeed)) NowState = true;
}

void LodingCanvasSc::fadeOut() {
  if (!fade(*Obj2, 0, kFadeOutSpeed) || !fade(*Obj1, 0, kFadeOutSpeed)) return;
  NowState = false;
  setActive(false);
}

}  // namespace game
