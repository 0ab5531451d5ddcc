// What the home characters wear: their costume parts, and the weekday's face skin.

#include "core/data/tables/date_time.h"
#include "core/data/user_data.h"
#include "lobby/home/carousel.h"
#include "lobby/home/face.h"
#include "lobby/home/layers.h"

namespace game {
namespace {

/// A tag that names no layer, such as "SPINE_CustumParts", keeps the template's order.
Ref<Object> createPart(int slot, int costume, Object& parent) {
  constexpr int kPartNumberBase = 10'000'000;
  Ref<Object> part = instantiate(
      fmt::format("PatchRes/PreFabs/CharSpineFabs/Costume/{}/{}", slot, kPartNumberBase + costume), parent);
  if (!part) return nullptr;
  if (const auto layer = std::ranges::find(kLayerNames, part->tag); layer != kLayerNames.end()) {
    part->get<WorldGraphic>()->sortingOrder = layer - kLayerNames.begin();
  }
  return part;
}

void setTrackTime(const Ref<Object>& part, float time) {
  if (auto* skeleton = part->find<SkeletonAnimation>()) skeleton->trackTime = time;
}

}  // namespace

Routine CharChangeSc::Load_Costume(int Charnum) {
  UserData_Costume& record = userData->List_UserData_Costume.at(Charnum);
  for (std::size_t i = 0; i < record.slotEquip.size(); ++i) {
    Ref<Object>& part = record.Costume[i];
    if (record.slotEquip[i] && part) {
      part->setActive(true);
    } else if (record.slotEquip[i]) {
      part = createPart(Charnum, record.idx[i], *slotObject(Charnum)->child("Costume"));
    } else if (part) {
      part->destroy();
      releaseUnusedResources();
    }
  }
  CostumeAnimReset(Charnum);
  eyeOnCheck();
  co_return;
}

void CharChangeSc::CostumeAnimReset(int charnum) {
  const Ref<Object>& figure = Characters.at(charnum);
  if (!figure) return;
  const float time = figure->child(kHomeFace)->get<SkeletonAnimation>()->trackTime;
  setTrackTime(figure->child(kHomeBody), time);
  for (const auto& part : figure->child("Costume")->children()) {
    setTrackTime(part, time);
    if (part->childCount() > 0) setTrackTime(part->child(0), time);
  }
}

void CharChangeSc::eyeOnCheck() {
  const int weekday = userData->Get_Week();
  if (!isWeekday(weekday)) return;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!Characters[slot]) continue;
    const auto face = Characters[slot]->child(kHomeFace)->get<SkeletonAnimation>();
    face->setSkin(kHomeCharacters[slot].weekday == weekday ? "light" : "default");
  }
}

}  // namespace game
