#pragma once

#include "core/game.h"

// How a card looks, on whichever screen it appears.

namespace game {

/// Stands in for the thumbnail of an artwork that the player has not obtained.
inline constexpr int kLockedThumbnail = 216;

/// Shows an artwork at its own size.
void showArtwork(Image& image, std::string_view artwork);

/// As `showRarity`, and three or four stars twinkle.
void showTwinklingRarity(Image& stars, int rarity);
/// Plays the glow of a rarity, in its colour. All but the lowest have the variants 1 to 5.
void showRarityGlow(Animator& glow, int rarity, int variant = 1);

/// The two rewards that an episode card's episode gives at the card's `level`.
void showEpisodeRewards(int card, int level, const std::array<Ref<Image>, 2>& icons,
                        const std::array<Ref<Text>, 2>& labels);

std::string cardLevelText(int level);
/// "3 / 5": the copies held, and those that the next level takes.
std::string copiesText(int held, int needed);

}  // namespace game
