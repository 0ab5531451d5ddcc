#pragma once

#include <string>
#include <vector>

#include "core/data/tables/fields.h"

#define RECORD(Name, ...) \
  struct Name {           \
    FIELDS(__VA_ARGS__);  \
  }

/// The records that replies are made of. Each field is the JSON member of the same name.
namespace game::Request::Data {

// Player status and rewards.

/// The player's status block. `mp` counts jewels; the aether times are in seconds.
RECORD(UserInfo, (std::string, name), ther, gold, mp, exp, level, skip, curaether, maxaether,
       aetherRemainTime, aetherRegentTime, aetherRegentAmt);
/// `itemtype`: 1 currency (`itemid` 0 experience, 1 aether, 2 ther, 3 gold, 4 skip ticket), 2 card, 3 story,
/// 4 amity, 5 costume.
RECORD(RewardInfo, itemtype, itemid, value);
RECORD(UserCoupon, type, id, value);
RECORD(UserFloatingReward, slotno, itemtype, itemid, value);
/// From level `curlevel` to level `changelevel`.
RECORD(UserLevelUp, changelevel, curlevel);
RECORD(UserCharacterRewardInfo, character_idx, level, (std::vector<RewardInfo>, reward));
RECORD(UserCharacterOpen, characterid, openflag);

// Cards and characters.

/// `cardidx` is the card number, `idx` the server's number for the player's copy.
RECORD(UserCard, idx, cardidx, cardcount, cardlevel, newcard);
RECORD(KeywordInUserCard, idx, card_idx, card_count, card_level);
RECORD(UserNewCard, cardidx, newcard);
RECORD(UserCardLevelUp, idx, character_id);
RECORD(UserCharacter, idx, character_id, openflag, amity_lv, amity_amt, favor, symbol1_amt, symbol2_amt,
       symbol3_amt, symbol4_amt);

// Costumes and album.

RECORD(UserCostume, idx, costumeidx, amount, equipstate, newcostume);
RECORD(UserNewCostume, costumeidx, newcostume);
/// `openflag`: 0 locked, 1 obtained and new, 2 obtained.
RECORD(UserAlbum, idx, albumidx, openflag);
RECORD(UserAlbumReward, albumidx, openflag);

// Stories and keywords.

/// `openflag`: 0 locked, 1 open, 2 read to the end.
RECORD(UserStory, idx, storyidx, openflag);
RECORD(UserStoryRead, storyidx, openflag);
RECORD(UserStoryEmbargo, storyidx, openflag, ther, usether);
RECORD(UserKeyword, idx, characteridx, keywordidx, openflag);
RECORD(KeywordInfo, keywordidx, openflag);
RECORD(UserKeywordReward, keyworddatadx, openflag);
RECORD(UserOpenKeyword, characteridx, opencount);

// Lobby, mail, missions and maps.

RECORD(UserFloating, idx, slotno, floatingidx, value);
RECORD(MonsterInvasion, monsteridx, state, monsterhp, remain, total);
RECORD(CurrentStar, star, remainTime);
/// `mailstate` 0 is unread; `consumerright` 1 hides the expiry.
RECORD(UserMail, idx, mailstate, category, (std::string, sender), (std::string, title),
       (std::string, description), item_type, item_id, value, item_type1, item_id1, value1, item_type2,
       item_id2, value2, remaintime, consumerright);
RECORD(UserMailRead, mailidx, mailstate);
RECORD(UserMailReward, mailidx, mailstate);
RECORD(UserPossessEpisode, idx, episode_idx, startcharacteridx, starttime, endtime, episodestate, remaintime);
RECORD(UserMapInfo, map_idx, (std::vector<int>, clear_level), clear_count);
RECORD(UserMapContributeInfo, area_idx, contribute);

// Market, daily boards and events.

RECORD(MarketUserGoods, idx, slotno, goods_idx, goods_amt, price_type, price_amt, marketgoodsidx, newcheck,
       remaintime);
RECORD(UserTimeGotcha, idx, goods_idx, gotchastate, (std::string, remaintime), remaintime_seconds);
RECORD(ScoutInfo, idx, mileage_point, item_type, item_id, value);
RECORD(Daily, number, type, id, value);
RECORD(UserDaily, idx, number, (bool, today));
RECORD(SpecialDaily, number, type, id, value);
RECORD(SpecialDailyEvent, idx, rotation, (std::vector<SpecialDaily>, reward));
RECORD(SpecialInfo, idx, (std::string, name));
RECORD(SpecialEventInfo, idx, event_idx, item_type, item_id, item_amt, eventpoint, trade_amt);
RECORD(UserSpecialEventPoint, eventidx, eventpoint);
RECORD(UserSpecialEventGoods, eventidx, goodsidx, buycount);

// Account.

/// `snstype`: 0 Google Play Games, 1 Game Center, 2 Facebook, 3 Twitter.
RECORD(UserSns, snstype, snsid);
RECORD(UserTutorial, tutorialbase, tutorialmarket, tutorialcard, tutoriallobby, tutorialepisode,
       tutorialepisodepopup, kind);

}  // namespace game::Request::Data

#undef RECORD
