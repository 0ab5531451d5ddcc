#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/net/reply_records.h"

/// Declares the reply `Name`: the fields of `Parent`, and then its own.
#define REPLY_FROM(Parent, Name, ...) \
  struct Name : Parent {              \
    using Base = Parent;              \
    FIELDS(__VA_ARGS__);              \
  }
#define REPLY(...) REPLY_FROM(CReqResult, __VA_ARGS__)

/// The server's replies, one for each request kind.
namespace game::Request {

/// A JSON array; empty when the reply leaves it out.
template <class Record>
using List = std::vector<Record>;

/// A single record or number; empty when the reply leaves it out.
template <class Record>
using One = std::optional<Record>;

/// The base of every reply. `RESULT` is 0 when the server carried the request out.
struct CReqResult {
  FIELDS(RESULT);
};

/// What both kinds of login answer. The two uuids are credentials.
REPLY(LoginReply, (List<Data::UserInfo>, userinfo), (std::string, unique_uuid), (std::string, device_uuid),
      (std::string, user_id));

/// What any play (a stage, an episode, an invasion) pays, with the level-ups it caused.
REPLY(PlayReply, (List<Data::RewardInfo>, reward), (List<Data::UserLevelUp>, userlevelup),
      (List<Data::UserCharacterOpen>, usercharacteropen), (List<Data::RewardInfo>, rewarduserlevelup),
      (List<Data::UserCharacterRewardInfo>, rewardcharacterlevelup));

/// The end of a stage, be it won, lost or skipped.
REPLY_FROM(PlayReply, StageReply, (One<Data::UserInfo>, userinfo), (One<Data::UserCharacter>, character));

struct CReqDeviceLogin : LoginReply {};
struct CReqUserSnsLogin : LoginReply {};
REPLY(CReqUserSnsRegist, (List<Data::UserSns>, userSNS));
REPLY(CReqUserAlbum, (List<Data::UserAlbum>, useralbum));
REPLY(CReqUserCard, (List<Data::UserCard>, card));
REPLY(CReqUserCharacter, (List<Data::UserCharacter>, character));
REPLY(CReqUserCostume, (List<Data::UserCostume>, usercostume));
REPLY(CReqUserStory, (List<Data::UserStory>, story));
/// The `RESULT` of a story list that is empty, which is no refusal.
inline constexpr int kNoStoryList = 101;
REPLY(CReqUserFloating, (List<Data::UserFloating>, userfloating));
REPLY(CReqUserKeyword, (List<Data::UserKeyword>, userkeyword));
REPLY(CReqUserTutorial, (List<Data::UserTutorial>, usertutorial));
REPLY(CReqUserMail, (List<Data::UserMail>, usermail));
REPLY(CReqUserCardLevelUp, (List<Data::UserCard>, card), (List<Data::RewardInfo>, reward),
      (List<Data::UserInfo>, userinfo));
REPLY(CReqUserEquipCostume, (List<Data::UserCostume>, usercostume));
REPLY(CReqUserUnEquipCostume, (List<Data::UserCostume>, usercostume));
REPLY(CReqUserFavoriteCharacter, (List<Data::UserCharacter>, character));
REPLY(CReqCurrentStar, (List<Data::CurrentStar>, star));
struct CReqUserNameCheck : CReqResult {};
REPLY(CReqUserName, (List<Data::UserInfo>, userinfo));
REPLY(CReqUserRewardTutorial, (List<Data::UserTutorial>, usertutorial));
REPLY(CReqMarketUserGoods, (List<Data::MarketUserGoods>, goods), (List<Data::UserInfo>, userinfo),
      (List<Data::UserTimeGotcha>, usertimegotcha));
REPLY(CReqUserKeywordSymboluse, (List<Data::UserInfo>, userinfo), (List<Data::KeywordInfo>, keyworddata),
      (List<Data::KeywordInUserCard>, card), (List<Data::RewardInfo>, reward));
REPLY(CReqUserMailRead, (List<Data::UserMailRead>, usermail), (List<Data::UserInfo>, userinfo));
REPLY(CReqUserMonsterInvasion, (List<Data::MonsterInvasion>, usermonster));
REPLY(CReqUserStoryReadComplete, (List<Data::UserInfo>, userinfo), (List<Data::UserStoryRead>, storydata),
      (List<Data::RewardInfo>, reward));
REPLY(CReqUserFloatingReward, (List<Data::UserInfo>, userinfo),
      (List<Data::UserFloatingReward>, rewardfloating));
REPLY(CReqUserNewKeyword, (List<Data::UserOpenKeyword>, userkeyword));
REPLY(CReqUserRewardAlbum, (List<Data::UserAlbumReward>, rewardalbum));
REPLY(CReqUserRewardCardView, (List<Data::UserNewCard>, card));
REPLY(CReqUserRewardCostumeView, (List<Data::UserNewCostume>, usercostume));
REPLY(CReqUserRewardKeyword, (List<Data::UserInfo>, userinfo), (List<Data::UserKeywordReward>, keyworddata),
      (List<Data::RewardInfo>, reward));
REPLY(CReqUserRewardMail, (List<Data::UserInfo>, userinfo), (List<Data::RewardInfo>, reward),
      (List<Data::UserMailReward>, usermail));
REPLY(CReqUserSpecialEvent, (List<Data::UserSpecialEventPoint>, usereventpoint),
      (List<Data::UserSpecialEventGoods>, usereventgoods));
REPLY(CReqUserSpecialEventBuyGoods, (List<Data::UserInfo>, userinfo), (List<Data::RewardInfo>, reward),
      (List<Data::UserSpecialEventGoods>, usereventgoods),
      (List<Data::UserSpecialEventPoint>, usereventpoint));
REPLY_FROM(PlayReply, CReqUserRewardMonsterInvasion, (List<Data::UserInfo>, userinfo),
           (List<Data::UserCharacter>, character));
REPLY(CReqUserPossessEpisode, (List<Data::UserPossessEpisode>, episode));
REPLY(CReqUserPossessEpisodeStart, (List<Data::UserInfo>, userinfo),
      (List<Data::UserPossessEpisode>, episode));
REPLY_FROM(PlayReply, CReqUserPossessEpisodeComplete, (List<Data::UserInfo>, userinfo),
           (List<Data::UserPossessEpisode>, episode), (List<Data::UserCharacter>, character));
REPLY(CReqDailyList, (List<Data::Daily>, daily_reward), last_reward_number, (bool, can_reward));
REPLY(CReqDailyReward, number);
struct CReqMarketUserReadNewMarketGoods : CReqResult {};
REPLY(CReqMarketBuyGoods, (List<Data::UserInfo>, userinfo), (List<Data::RewardInfo>, item),
      (List<Data::UserTimeGotcha>, usertimegotcha));
REPLY(CReqMarketBuyUserGoods, (List<Data::UserInfo>, userinfo), (List<Data::MarketUserGoods>, goods));
REPLY(CReqUserStoryRemoveEmbargo, (List<Data::UserStoryEmbargo>, embargo));
REPLY(CReqSpecialDailyList, (List<Data::SpecialDailyEvent>, dailys), (List<Data::UserDaily>, user_dailys));
struct CReqSpecialDailyReward : CReqResult {};
REPLY(CReqUserMapList, (List<Data::UserMapInfo>, user_map_list));
REPLY(CReqUserMapPlay, (One<Data::UserInfo>, userinfo));
struct CReqUserMapPlayComplate : StageReply {};
struct CReqUserMapPlayFailed : StageReply {};
REPLY(CReqBuyUserMap, (One<Data::UserInfo>, userinfo), open_map_idx);
REPLY(CReqUserMapContribute, (List<Data::UserMapContributeInfo>, map_contribute_list));
REPLY(CReqScoutList, (List<Data::ScoutInfo>, scout_list));
REPLY(CReqBuyScout, (List<Data::RewardInfo>, reward), (One<int>, user_mp));
REPLY(CReqServerTime, year, month, day, hour, minute, second, weekday_code, (std::string, weekday_name));
REPLY(CReqSpecialEventList, (List<Data::SpecialInfo>, special_list),
      (List<Data::SpecialEventInfo>, special_event));
REPLY(CReqUserSnsList, (List<Data::UserSns>, sns_list));
struct CReqUserMapSkipPlay : StageReply {};
REPLY(CReqUserRewardCoupon, (List<Data::UserCoupon>, reward));

}  // namespace game::Request

#undef REPLY
#undef REPLY_FROM
