// The lobby's share of the floating rewards: the list of bubbles, and the requests.

#include "core/data/user_data.h"
#include "core/net/send.h"
#include "lobby/floating/bubble.h"
#include "lobby/lobby_screen.h"

namespace game {
namespace {

/// How far from the middle a new bubble may appear.
constexpr float kScatter = 100;
/// How many random places a new bubble weighs.
constexpr int kPlaceTries = 256;

/// Where a bubble was before a rebuild.
struct floatingPosition {
  int itemid;
  Vec2 position;
};

/// How far apart two bubbles stand on the screen, along the axis on which they are furthest apart: they
/// overlap when this is less than a bubble's size. `scale` is that of their parent.
float gap(Vec2 a, Vec2 b, Vec2 scale) {
  const Vec2 apart = (a - b) * scale;
  return std::max(std::abs(apart.x), std::abs(apart.y));
}

/// Of a few random places, the one furthest from every bubble in `taken`, so that none starts on another.
/// Going for the furthest, not the first that is clear, leaves room for the next one.
Vec2 freePlace(const std::vector<Vec2>& taken, Vec2 scale) {
  Vec2 best{0};
  float bestGap = -1;
  for (int tries = 0; tries < kPlaceTries; ++tries) {
    const Vec2 place{randomFloat(-kScatter, kScatter), randomFloat(-kScatter, kScatter)};
    float nearest = std::numeric_limits<float>::max();
    for (const Vec2 other : taken) nearest = std::min(nearest, gap(place, other, scale));
    if (nearest > bestGap) std::tie(best, bestGap) = std::tuple(place, nearest);
  }
  return best;
}

/// Takes the first of `places` that the item had; without one, it gets a place clear of `taken`.
Vec2 takePlace(std::vector<floatingPosition>& places, int itemid, const std::vector<Vec2>& taken,
               Vec2 scale) {
  const auto place = std::ranges::find(places, itemid, &floatingPosition::itemid);
  if (place == places.end()) return freePlace(taken, scale);
  const Vec2 position = place->position;
  places.erase(place);
  return position;
}

}  // namespace

void MainCanvasSc::requestToServerFloating() {
  logDebug("Requset to Server : floatingData");
  sendInBackground(Message::CUserFloating{}, *this, "FloatingData");
}

void MainCanvasSc::FloatingData(const Request::CReqUserFloating& userFloating) {
  // After a logout this would count towards the next login.
  if (alive()) userData->setFloating(userFloating);
}

void MainCanvasSc::Floating(const Request::CReqUserFloating& userFloating) {
  std::vector<floatingPosition> places;
  for (; !List_floating.empty(); List_floating.pop_back()) {
    const auto& bubble = List_floating.back();
    places.push_back({bubble.type, bubble.obj->position});
    bubble.obj->destroy();
  }

  // A new place keeps clear of the old ones too, which may yet be taken again.
  std::vector<Vec2> taken;
  taken.reserve(places.size() + userFloating.userfloating.size());
  for (const floatingPosition& place : places) taken.push_back(place.position);
  for (const auto& reward : userFloating.userfloating) {
    const int itemid = floatingitemid(reward.floatingidx);
    const auto bubble = instantiate<FloatingSc>("PatchRes/PreFabs/PreFab_Floating", *loc);
    bubble->object().position = takePlace(places, itemid, taken, loc->scale);
    taken.push_back(bubble->object().position);
    bubble->Set_FloatingData(itemid, reward.value, reward.slotno);
    List_floating.push_back({reward.slotno, itemid, reward.value, bubble->object()});
  }
}

int MainCanvasSc::floatingitemid(int floatingidx) const {
  const auto* row = rowByIdx(userData->tB_FLOATINGC.TB_FLOATING, floatingidx);
  return row ? row->item_id : 0;
}

void MainCanvasSc::requestToServerClickFloating(int slot_no) {
  send(Message::CUserFloatingReward{.slot_no = slot_no}, *this, "FloatingSuccess");
}

void MainCanvasSc::FloatingSuccess(const Request::CReqUserFloatingReward& userFloating) {
  if (!alive()) return;
  // The bubble has already burst and shown its amount; the list brings it back if it is still on offer.
  if (refused(userFloating)) return requestToServerFloating();
  for (const auto& status : userFloating.userinfo) {
    logDebug("Server ether = before : {}, Now ether : {}", userData->Get_ethir(), status.curaether);
    logDebug("Server ther = before : {}, Now ther : {}", userData->Get_thir(), status.ther);
    userData->copyStatus(status, {.name = false, .skipTickets = true});
  }
  setPointData();
}

}  // namespace game
