#pragma once

#include "core/data/user_data.h"

namespace game {

using EpisodeRow = TB_EPISODEC::Array;

/// No episode can be started with less, whatever it costs.
inline constexpr int kAetherForAnEpisode = 500;

/// What a card's level has made of its episode.
struct CardEpisode {
  int episode = 0, icon = 0;
};

/// Nothing for a card that has no episodes.
std::optional<CardEpisode> episodeOfCard(const Tables& tables, int card, int cardLevel);
/// The first episode that belongs to a card, which names and pictures it at every level.
const EpisodeRow* firstEpisodeRow(const Tables& tables, int card);

/// "1H", "59M" or "59S": the largest unit that fits, rounded down.
std::string durationText(int seconds);
/// In ther; nothing is asked beyond the last row of the price list.
int quickFinishPrice(const Tables& tables, float secondsLeft);

/// Makes `place` show the character on their way.
void showWalker(Object& place, int character);
/// Takes a collected, rushed or abandoned episode into the player record and the level-up queue.
void takeEpisodeEnd(const Request::CReqUserPossessEpisodeComplete& data);

}  // namespace game
