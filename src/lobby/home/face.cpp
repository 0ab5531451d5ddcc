#include "lobby/home/face.h"

namespace game {

void playFace(SkeletonAnimation& face, const SkeletonAnimation& body, std::string_view animation) {
  face.setAnimation(animation);
  face.trackTime = body.trackTime;
}

void playHomeFace(const Object& slot, std::string_view animation) {
  playFace(*slot.child(kHomeFace)->get<SkeletonAnimation>(), *slot.child(kHomeBody)->get<SkeletonAnimation>(),
           animation);
}

void playHomeFace(const Object& slot, int face) {
  if (face != 0) playHomeFace(slot, std::to_string(face));
}

int faceOfSpeaker(int speaker, int face) {
  constexpr int kShiftedSpeaker = 3012, kShift = 90, kLastFace = 1600;
  return speaker == kShiftedSpeaker && face != 0 && face + kShift <= kLastFace ? face + kShift : face;
}

}  // namespace game
