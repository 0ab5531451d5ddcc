#pragma once

#include <nlohmann/json.hpp>

#include "server/rules/rules.h"

/// The members of the replies. Each shows the player as the turn left them: after a refusal, as they were.
/// They are spelt out here, apart from the client's records, so that a slip on either side shows in a test.
namespace server::reply {

using Json = nlohmann::json;

/// A JSON array of what `write` makes of each element.
Json list(const auto& elements, auto write) {
  Json array = Json::array();
  for (const auto& element : elements) array.push_back(write(element));
  return array;
}

Json none(const Turn& turn);
Json subject(const Turn& turn);

// status.cpp
Json clock(const Turn& turn);
Json stars(const Turn& turn);
Json status(const Turn& turn);
Json statusList(const Turn& turn);
Json identity(const Turn& turn);
Json signIns(const Turn& turn);
Json rewards(const Turn& turn);
Json levelUps(const Turn& turn);
/// The favourite comes first.
Json characters(const Turn& turn);
Json companion(const Turn& turn);
Json companionList(const Turn& turn);

// collection.cpp
Json cards(const Turn& turn);
Json cardsAfterKeyword(const Turn& turn);
/// The subject comes last.
Json costumes(const Turn& turn);
Json album(const Turn& turn);
Json stories(const Turn& turn);
Json unlockedStory(const Turn& turn);
Json keywords(const Turn& turn);
Json boughtKeyword(const Turn& turn);
Json rewardedKeyword(const Turn& turn);
Json unpaidKeywordCounts(const Turn& turn);

// missions.cpp
Json bubbles(const Turn& turn);
Json poppedBubble(const Turn& turn);
Json invasions(const Turn& turn);
Json episodes(const Turn& turn);
Json areas(const Turn& turn);
Json contributions(const Turn& turn);

// market.cpp
Json timedDraw(const Turn& turn);
Json scouts(const Turn& turn);
Json jewels(const Turn& turn);
Json mailbox(const Turn& turn);
Json openedMail(const Turn& turn);
Json couponGifts(const Turn& turn);
Json dailySheet(const Turn& turn);
Json dailyStamps(const Turn& turn);
Json specialDailySheet(const Turn& turn);
Json eventShop(const Turn& turn);
Json eventProgress(const Turn& turn);

}  // namespace server::reply
