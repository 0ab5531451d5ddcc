/*
 * Sets the pictures, animations and texts that present a card, on objects passed in by the caller.
 * Values outside the known range leave the image or animation as it was, so a reused object keeps
 * its earlier look in that case.
 */
#include "lobby/cards/card_display.h"

#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/rewards/reward_icon.h"

namespace game {
namespace {

constexpr int kFirstTwinklingRarity = 3;

/// By rarity, from 1.
constexpr std::array<Color, kTopRarity> kGlowColors{kWhite, rgb(186, 186, 186), rgb(110, 186, 255),
                                                    rgb(255, 232, 0)};

/// By an `icon` of TB_CARD_REWARD_INFO, from 1.
constexpr std::array kRewardIcons{"gold", "amity", "card", "memory"};

// Icon 2 picks "icon_info_amity". An unknown icon keeps the old sprite, but the label is still
// set.
void showReward(Image& image, const Ref<Text>& label, int icon, int text) {
  if (icon >= 1 && icon <= std::ssize(kRewardIcons)) {
    image.setSprite(fmt::format("PatchRes/Ui/UI_Common/icon_info_{}", kRewardIcons[icon - 1]));
  }
  setUiText(label, text);
}

}  // namespace

void showArtwork(Image& image, std::string_view artwork) {
  image.setSprite(artworkPath(artwork));
  // Comes after the sprite is set, since the size is taken from it.
  image.setNativeSize();
}

void showTwinklingRarity(Image& stars, int rarity) {
  if (!isRarity(rarity)) return;
  showRarity(stars, rarity);
  Object& owner = stars.object();
  if (rarity >= kFirstTwinklingRarity) {
    owner.getOrAdd<Animator>().setController(fmt::format("PatchRes/FX/{}Staranim", rarity));
  } else {
    // A reused object may have twinkled before: removing the animator stops it, and the reset
    // undoes any scale it left behind.
    owner.remove<Animator>();
    owner.scale = Vec2{1};
  }
}

void showRarityGlow(Animator& glow, int rarity, int variant) {
  if (!isRarity(rarity)) return;
  const std::string path = fmt::format("PatchRes/FX/Eff{}StarCard", rarity);
  // Rarity 1 has a single animation without a suffix, so `variant` is ignored; rarity 3 with
  // variant 2 gives "Eff3StarCard_2".
  glow.setController(rarity == 1 ? path : fmt::format("{}_{}", path, variant));
  // The glow's object must also carry an `Image`, which takes the tint.
  glow.object().get<Image>()->color = kGlowColors[rarity - 1];
}

void showEpisodeRewards(int card, int level, const std::array<Ref<Image>, 2>& icons,
                        const std::array<Ref<Text>, 2>& labels) {
  // Both card and level must match; without such a row, the icons and labels stay unchanged.
  const auto* rewards = firstMatch(playerRecord().tB_CARD_REWARD_INFOC.TB_CARD_REWARD_INFO,
                                   [&](auto& row) { return row.card_idx == card && row.card_lv == level; });
  if (!rewards) return;
  showReward(*icons[0], labels[0], rewards->icon1, rewards->script1);
  showReward(*icons[1], labels[1], rewards->icon2, rewards->script2);
}

std::string cardLevelText(int level) { return fmt::format("Level {}", level); }

std::string copiesText(int held, int needed) { return fmt::format("{} / {}", held, needed); }

}  // namespace game
