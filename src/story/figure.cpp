/*
 * Dresses a figure on a stage: face codes become a skin and an animation, which are then applied
 * to the child "Face". The code readers touch no figure, so their result can be compared or kept
 * before showExpression uses it.
 */
#include "story/figure.h"

#include "lobby/home/face.h"

namespace game {
namespace {

constexpr const char *kPlainSkin = "default", *kLightSkin = "light";

std::string faceName(int number) { return number == 0 ? std::string(kNeutralFace) : std::to_string(number); }

}  // namespace

/// Marks that a figure's template may carry on its body and its face. They do nothing.
class Spine_Body : public Component {};
class Spine_Face : public Component {};
COMPONENT(Spine_Body) {}
COMPONENT(Spine_Face) {}

void setFigureOrder(const Object& figure, int order) {
  figure.get<WorldGraphic>()->sortingOrder = order;
  if (const auto face = figure.child("Face")) face->get<WorldGraphic>()->sortingOrder = order + 1;
}

// Codes from 10000 up pick the light skin and lose that offset: 10003 gives light with "3", 3
// gives default with "3", and 10000 gives light with the neutral face.
Expression scriptExpression(int face) {
  constexpr int kLit = 10000;
  if (face >= kLit) return {kLightSkin, faceName(face - kLit)};
  return {kPlainSkin, faceName(face)};
}

Expression keywordExpression(int face, int character) {
  constexpr int kFirstSkinOnly = 1481, kLastSkinOnly = 1490, kFirstLit = 1501;
  constexpr int kShiftedCharacter = 1012, kShift = 90, kShiftWhenLit = 10;
  // Code 0 names no skin, so the figure keeps the one it wears.
  if (face == 0) return {.animation = faceName(0)};
  if (face >= kFirstSkinOnly && face <= kLastSkinOnly) return {.skin = kLightSkin};
  if (character == kShiftedCharacter) {
    // For this character 1501 gives light with "1491", and 1400 gives default with "1490".
    if (face >= kFirstLit) return {kLightSkin, faceName(face - kShiftWhenLit)};
    return {kPlainSkin, faceName(face + kShift)};
  }
  if (character >= kFirstLit) return {kLightSkin, faceName(face - kShift)};
  return {kPlainSkin, faceName(face)};
}

bool showExpression(const Object& figure, const Expression& expression) {
  const auto faceObject = figure.child("Face");
  if (!faceObject) return false;
  auto& face = *faceObject->get<SkeletonAnimation>();
  if (!expression.skin.empty()) face.setSkin(expression.skin);
  // A change of skin alone hands the present animation to playFace again.
  const std::string animation = expression.animation.empty() ? face.animation() : expression.animation;
  playFace(face, *figure.get<SkeletonAnimation>(), animation);
  return true;
}

bool showEmote(const Object& figure, int emotion) {
  const auto emote = figure.child("Emote");
  if (!emote) return false;
  // For 0 the controller is left alone, as no emote is to be loaded.
  if (emotion != 0) emote->get<Animator>()->setController(fmt::format("PatchRes/FX/{}", emotion));
  emote->setActive(emotion != 0);
  return true;
}

}  // namespace game
