// The lobby's share of the floating rewards: the list of bubbles, and the requests.

#include "core/data/user_data.h"
#include "core/net/send.h"
#include "lobby/floating/bubble.h"
#include "lobby/lobby_screen.h"

namespace game {
namespace {

/// How far from the middle a new bubble may appear.
constexpr float kScatter = 100;

/// Where a bubble was before a rebuild.
struct floatingPosition {
  int itemid;
  Vec2 position;
};

/// Takes the first of `places` that the item had; without one, it gets a new place.
Vec2 takePlace(std::vector<floatingPosition>& places, int itemid) {
  const auto place = std::ranges::find(places, itemid, &floatingPosition::itemid);
  if (place == places.end()) return {randomFloat(-kScatter, kScatter), randomFloat(-kScatter, kScatter)};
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

  for (const auto& reward : userFloating.userfloating) {
    const int itemid = floatingitemid(reward.floatingidx);
    const auto bubble = instantiate<FloatingSc>("PatchRes/PreFabs/PreFab_Floating", *loc);
    bubble->object().position = takePlace(places, itemid);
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
