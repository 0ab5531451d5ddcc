#pragma once

#include "core/game.h"

// A figure on a stage: a body skeleton with a child "Face" and, optionally, a child "Emote".

namespace game {

/// The body's sorting order; the face is drawn just above it.
inline constexpr int kFigureOrder = 2;
void setFigureOrder(const Object& figure, int order);

/// A change of face. What is left empty stays as it is.
struct Expression {
  std::string skin, animation;
  bool operator==(const Expression&) const = default;
};

/// By the face code of a script row.
Expression scriptExpression(int face);
/// By the face code and the character of a keyword row.
Expression keywordExpression(int face, int character);

/// False if the figure has no face.
bool showExpression(const Object& figure, const Expression& expression);
/// 0 hides the emote. False if the figure has none.
bool showEmote(const Object& figure, int emotion);

}  // namespace game
