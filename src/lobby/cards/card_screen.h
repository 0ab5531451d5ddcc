#pragma once

#include "core/game.h"

namespace game {

class SceneData;
class UserData;

/// A card's number and its tile.
struct CardData {
  int idx = 0;
  Ref<Object> obj;
};

/// The card screen: a grid of the player's cards for each of the four kinds.
class Canvas_Card : public Component {
 public:
  /// Gives every owned card a tile, or redraws the one it has.
  void setCardCanvas();
  /// Puts the tiles in the order of the card table.
  void cardseqchange();
  /// Redraws the tile of a card that has gained a level.
  void stateChange(int idx);
  void clearbool();
  void clearData();

  // By kind.
  std::array<Ref<Object>, 4> Kind;  ///< The grids.
  std::array<Ref<Text>, 4> Title;
  std::array<Ref<Object>, 4> emptyNotes;  ///< Shown in place of a grid without tiles.

  bool Testing = false;  ///< Orders the tiles again in the next frame.

 private:
  void onCreate() override;
  void onFrame() override;

  /// Missing if the card has no tile among those of `kind`.
  Ref<Object> tileOf(int kind, int idx) const;
  void draw(const Object& tile, int idx, int kind, int rarity) const;

  Found<SceneData> sceneData{"SceneData"};
  Found<UserData> userData{"UserData"};
  std::array<std::vector<CardData>, 4> List_Kind;
  std::array<bool, 4> bKind{};  ///< The kind has gained a tile in the build under way.
};

}  // namespace game
