/*
 * Lets a reward bubble drift around its parent's middle and collects it on a tap. The tap removes
 * its entry from the lobby's list, reports the slot to the server, shows the amount and asks for
 * the cards again. It also sets `clicked`, after which `onFrame` fades the picture and finally
 * destroys the bubble.
 */
#include "lobby/floating/bubble.h"

#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/rewards/reward_icon.h"
#include "core/shell/sound_manager.h"
#include "lobby/floating/rising_number.h"
#include "lobby/lobby_screen.h"

namespace game {
namespace {

constexpr float kDriftSpeed = 5, kFadeRate = 2;
/// How far from its parent's middle a bubble turns back.
constexpr Vec2 kReach{190, 180};

std::string_view burstSound(int item) {
  if (item == kTher) return "sfx_tap_floating";
  return item == kGold ? "sfx_gold" : "sfx_aether";
}

void drift(float& position, float& direction, float reach) {
  position += direction * kDriftSpeed * deltaTime();
  // The sign test turns only a bubble that is still heading outwards. At 191 with direction 1 it
  // turns back; if the next frame still finds it past 190, the product is negative and it keeps
  // going instead of flipping every frame.
  if (std::abs(position) > reach && position * direction > 0) direction = -direction;
}

}  // namespace

void FloatingSc::Set_FloatingData(int type, int value, int slotnumber) {
  // The direction is drawn once, so filling the bubble again does not change its course.
  if (!std::exchange(firstcreate, true)) {
    Locx = randomFloat(-1, 1);
    Locy = randomFloat(-1, 1);
  }
  Type = type;
  Value = value;
  Slotnumber = slotnumber;
  if (const std::string icon = smallIconPath(Type); !icon.empty()) img->setSprite(icon);
}

void FloatingSc::onFrame() {
  drift(object().position.x, Locx, kReach.x);
  drift(object().position.y, Locy, kReach.y);
  if (!clicked) return;
  float& alpha = img->object().tint.a;
  alpha -= kFadeRate * deltaTime();
  // From full alpha the fade takes half a second, during which the bubble goes on drifting.
  if (alpha <= 0) ClearData();
}

void FloatingSc::Click() {
  // Further taps during the fade stop here, so the reward is requested once.
  if (std::exchange(clicked, true)) return;
  auto& bubbles = mainCanvas->List_floating;
  if (const auto own = std::ranges::find(bubbles, Slotnumber, &FloatingData::slotnum); own != bubbles.end()) {
    bubbles.erase(own);
    logDebug("Slotnumber : {} => Delected On List", Slotnumber);
  }
  mainCanvas->requestToServerClickFloating(Slotnumber);
  sound->SFXChange(burstSound(Type));
  instantiate<NumberOper>("PatchRes/PreFabs/Numbering", object())->setData(Value);
  sendInBackground(Message::CUserCard{}, *this, "recvcardData");
}

void FloatingSc::recvcardData(const Request::CReqUserCard& reply) {
  userData->copyCards(reply.card, CardCopy::kCountAndLevel);
}

COMPONENT(FloatingSc) {
  FIELD(img);
  HANDLER(Click);
  CALLBACK(recvcardData);
}

}  // namespace game
