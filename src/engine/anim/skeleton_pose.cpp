/*
 * Works out where each picture of a figure lies at a given moment. pose() wraps the time, has
 * poseBones build one transform per bone, then picks for each slot the attachment it shows and
 * pairs it with its bone's transform. Nothing in the data changes, so many figures can share it at
 * different times.
 */
#include <cmath>

#include "engine/anim/skeleton_data.h"

namespace engine {

std::vector<SkeletonData::Piece> SkeletonData::pose(std::string_view skin, std::string_view name, float time,
                                                    bool loop) const {
  // Has no tracks, so bones and slots stay as the file sets them; its duration of 1 keeps the fmod
  // below valid.
  static const Animation kRest{};
  const auto found = animations_.find(name);
  const Animation& animation = found == animations_.end() ? kRest : found->second;
  if (loop) time = std::fmod(time, animation.duration);

  const std::vector<Transform> bones = poseBones(animation, time);
  std::vector<Piece> pieces;
  // The order of the slots is the order of drawing, back to front.
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    const auto track = animation.slotTracks.find(slot);
    const std::string& shown =
        track == animation.slotTracks.end() ? slots_[slot].shows : track->second.at(time);
    // A name found in neither skin leaves the slot bare.
    if (const Attachment* attachment = findAttachment(skin, slot, shown)) {
      pieces.push_back({*attachment, bones[slots_[slot].bone]});
    }
  }
  return pieces;
}

std::vector<Transform> SkeletonData::poseBones(const Animation& animation, float time) const {
  // A fresh Motion means rest, so properties without a track need no special case.
  std::vector<Motion> motions(bones_.size());
  for (const BoneTrack& track : animation.boneTracks)
    motions[track.bone].*track.property = track.curve.at(time);

  std::vector<Transform> transforms;
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const Bone& bone = bones_[i];
    // Read from the right, the product brings the pivot to 0, scales and turns there, then puts it
    // back with the motion added. At rest the two shifts cancel, which suits attachments whose
    // areas are already given around the figure's origin.
    const Motion& motion = motions[i];
    // The file's y runs down and its angles clockwise.
    const Transform local = Transform::of(bone.pivot + Vec2{motion.x, -motion.y}, -motion.rotate,
                                          {motion.scaleX, motion.scaleY}) *
                            Transform::of(-bone.pivot);
    // The parent stands earlier in the list, so its transform is complete and carries those of its
    // own ancestors.
    transforms.push_back(bone.parent ? transforms[*bone.parent] * local : local);
  }
  return transforms;
}

const SkeletonData::Attachment* SkeletonData::findAttachment(std::string_view skin, std::size_t slot,
                                                             std::string_view name) const {
  for (const std::string_view candidate : {skin, kDefaultSkin}) {
    const auto found = skins_.find(candidate);
    if (found == skins_.end()) continue;
    // Safe to index, as readSkin makes an entry for every slot.
    const auto& attachments = found->second[slot];
    if (const auto attachment = attachments.find(name); attachment != attachments.end())
      return &attachment->second;
  }
  return nullptr;
}

}  // namespace engine
