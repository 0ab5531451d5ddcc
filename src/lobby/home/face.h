#pragma once

#include "core/game.h"

// A character is two skeletons, a body and a face, which only fit together while their track times agree.

namespace game {

/// The children of a carousel slot.
inline constexpr std::string_view kHomeBody = "body(Clone)";
inline constexpr std::string_view kHomeFace = "Face(Clone)";

inline constexpr std::string_view kNeutralFace = "0000";

/// Loops `animation` on the face, in step with the body.
void playFace(SkeletonAnimation& face, const SkeletonAnimation& body, std::string_view animation);

/// The same for the figure in a carousel slot.
void playHomeFace(const Object& slot, std::string_view animation);
/// By the face number of a table row, where 0 leaves the face as it is.
void playHomeFace(const Object& slot, int face);

/// The animation number that a speaker's skeleton has for the face number of a talk row.
int faceOfSpeaker(int speaker, int face);

}  // namespace game
