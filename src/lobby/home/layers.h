#pragma once

#include <array>
#include <string_view>

/// The layers of a home character from back to front. A costume part's tag names its layer.
#define CHARACTER_LAYERS(X)      \
  X(SPINE_COSTUME_BANNER)        \
  X(SPINE_COSTUME_HAIR_BACK)     \
  X(SPINE_COSTUME_EYE_BACK)      \
  X(SPINE_COSTUME_BACK)          \
  X(SPINE_COSTUME_CLOTH1_BACK)   \
  X(SPINE_COSTUME_CLOTH2_BACK)   \
  X(SPINE_COSTUME_FACE_BACK)     \
  X(SPINE_CHARACTER_BODY)        \
  X(SPINE_COSTUME_FACE_MIDDLE)   \
  X(SPINE_COSTUME_CLOTH2_MIDDLE) \
  X(SPINE_COSTUME_CLOTH1_MIDDLE) \
  X(SPINE_COSTUME_HAIR_MIDDLE)   \
  X(SPINE_COSTUME_EYE_MIDDLE)    \
  X(SPINE_CHARACTER_FACE)        \
  X(SPINE_COSTUME_FACE)          \
  X(SPINE_COSTUME_CLOTH2)        \
  X(SPINE_COSTUME_CLOTH1)        \
  X(SPINE_COSTUME_HAIR)          \
  X(SPINE_COSTUME_EYE)

namespace game {

/// Each value is the layer's sorting order.
#define X(layer) layer,
enum CharactorEnum { CHARACTER_LAYERS(X) EnumEnd };
#undef X

#define X(layer) #layer,
inline constexpr std::array<std::string_view, EnumEnd> kLayerNames{CHARACTER_LAYERS(X)};
#undef X

}  // namespace game
