#pragma once

#include <string>

#include "core/net/replies.h"
#include "core/net/request.h"

/// The requests, one for each kind: its path, its reply and its form. Each is an aggregate, so a sender names
/// the fields that it sets: `Message::CUserMailRead{.mail_idx = 7}`.
namespace game::Message {

struct CDeviceLogin : Kind<DEVICE_LOGIN, "/user/devicelogin", Request::CReqDeviceLogin, kLoginTimeout> {
  std::string device_uuid;
  std::string device_token = currentDeviceToken();
  Form getParameter() const { return {{"device_uuid", device_uuid}, {"device_token", device_token}}; }
};

struct CUserSnsLogin : Kind<USER_SNS_LOGIN, "/user/usersnslogin", Request::CReqUserSnsLogin, kLoginTimeout> {
  int type = 0;
  std::string id;
  std::string device_token = currentDeviceToken();
  Form getParameter() const {
    return {{"in_sns_type", type}, {"in_sns_id", id}, {"device_token", device_token}};
  }
};

struct CUserSnsRegist : Kind<USER_SNS_REGIST, "/user/usersnsregist", Request::CReqUserSnsRegist> {
  int type = 0;
  std::string id;
  Form getParameter() const { return {{"in_sns_type", type}, {"in_sns_id", id}}; }
};

struct CUserAlbum : Kind<USER_ALBUM, "/user/useralbum", Request::CReqUserAlbum> {};

struct CUserCard : Kind<USER_CARD, "/user/usercard", Request::CReqUserCard> {};

struct CUserCharacter : Kind<USER_CHARACTER, "/user/usercharacter", Request::CReqUserCharacter> {};

struct CUserCostume : Kind<USER_COSTUME, "/user/usercostume", Request::CReqUserCostume> {};

struct CUserStory : Kind<USER_STORY, "/user/userstory", Request::CReqUserStory> {};

struct CUserFloating : Kind<USER_FLOATING, "/user/userfloating", Request::CReqUserFloating> {};

struct CUserKeyword : Kind<USER_KEYWORD, "/user/userkeyword", Request::CReqUserKeyword> {
  int character_id = 0;
  Form getParameter() const { return {{"in_character_id", character_id}}; }
};

struct CUserTutorial : Kind<USER_TUTORIAL, "/user/usertutorial", Request::CReqUserTutorial> {};

struct CUserMail : Kind<USER_MAIL, "/user/usermail", Request::CReqUserMail> {};

struct CUserCardLevelUp : Kind<USER_CARD_LEVEL_UP, "/user/usercardlevelup", Request::CReqUserCardLevelUp> {
  int idx = 0;
  int card_idx = 0;
  Form getParameter() const { return {{"in_idx", idx}, {"in_card_idx", card_idx}}; }
};

struct CUserEquipCostume : Kind<USER_EQUIP_COSTUME, "/user/userequipcostume", Request::CReqUserEquipCostume> {
  int costume_idx = 0;
  Form getParameter() const { return {{"in_costume_idx", costume_idx}}; }
};

struct CUserUnEquipCostume
    : Kind<USER_UNEQUIP_COSTUME, "/user/userunequipcostume", Request::CReqUserUnEquipCostume> {
  int costume_idx = 0;
  Form getParameter() const { return {{"in_costume_idx", costume_idx}}; }
};

struct CUserFavoriteCharacter
    : Kind<USER_FAVORITE_CHARACTER, "/user/userfavoritecharacter", Request::CReqUserFavoriteCharacter> {
  int character_idx = 0;
  Form getParameter() const { return {{"in_character_id", character_idx}}; }
};

struct CCurrentStar : Kind<CURRENT_STAR, "/common/currentstar", Request::CReqCurrentStar> {};

struct CUserNameCheck : Kind<USER_NAME_CHECK, "/user/usernamecheck", Request::CReqUserNameCheck> {
  std::string name;
  Form getParameter() const { return {{"in_name", name}}; }
};

/// The one reply that is not decoded: its callback gets a blank record, whatever the server said.
struct CUserName : Kind<USER_NAME, "/user/username", Request::CReqUserName> {
  std::string name;
  Form getParameter() const { return {{"in_name", name}}; }
};

struct CUserRewardTutorial
    : Kind<USER_REWARD_TUTORIAL, "/user/userrewardtutorial", Request::CReqUserRewardTutorial> {
  int tutorial_kind = 0;
  Form getParameter() const { return {{"in_tutorial_kind", tutorial_kind}}; }
};

struct CMarketUserGoods : Kind<MARKET_USER_GOODS, "/market/marketusergoods", Request::CReqMarketUserGoods> {};

struct CUserKeywordSymboluse
    : Kind<USER_KEYWORD_SYMBOLUSE, "/user/userkeywordsymboluse", Request::CReqUserKeywordSymboluse> {
  int keyword_idx = 0;
  Form getParameter() const { return {{"in_keyword_idx", keyword_idx}}; }
};

struct CUserMailRead : Kind<USER_MAIL_READ, "/user/usermailread", Request::CReqUserMailRead> {
  int mail_idx = 0;
  Form getParameter() const { return {{"in_mail_idx", mail_idx}}; }
};

struct CUserMonsterInvasion
    : Kind<USER_MONSTER_INVASION, "/user/usermonsterinvasion", Request::CReqUserMonsterInvasion> {};

struct CUserStoryReadComplete
    : Kind<USER_STORY_READ_COMPLETE, "/user/userstoryreadcomplete", Request::CReqUserStoryReadComplete> {
  int story_idx = 0;
  Form getParameter() const { return {{"in_story_idx", story_idx}}; }
};

struct CUserFloatingReward
    : Kind<USER_FLOATING_REWARD, "/user/userfloatingreward", Request::CReqUserFloatingReward> {
  int slot_no = 0;
  Form getParameter() const { return {{"in_slot_no", slot_no}}; }
};

struct CUserNewKeyword : Kind<USER_NEW_KEYWORD, "/user/usernewkeyword", Request::CReqUserNewKeyword> {};

struct CUserRewardAlbum : Kind<USER_REWARD_ALBUM, "/user/userrewardalbum", Request::CReqUserRewardAlbum> {
  int album_id = 0;
  Form getParameter() const { return {{"in_album_id", album_id}}; }
};

struct CUserRewardCardView
    : Kind<USER_REWARD_CARD_VIEW, "/user/userrewardcardview", Request::CReqUserRewardCardView> {
  int card_idx = 0;
  Form getParameter() const { return {{"in_card_idx", card_idx}}; }
};

struct CUserRewardCostumeView
    : Kind<USER_REWARD_COSTUME_VIEW, "/user/userrewardcostumeview", Request::CReqUserRewardCostumeView> {
  int costume_idx = 0;
  Form getParameter() const { return {{"in_costume_idx", costume_idx}}; }
};

struct CUserRewardKeyword
    : Kind<USER_REWARD_KEYWORD, "/user/userrewardkeyword", Request::CReqUserRewardKeyword> {
  int keyword_idx = 0;
  Form getParameter() const { return {{"in_keyword_idx", keyword_idx}}; }
};

struct CUserRewardMail : Kind<USER_REWARD_MAIL, "/user/userrewardmail", Request::CReqUserRewardMail> {
  int mail_idx = 0;
  Form getParameter() const { return {{"in_mail_idx", mail_idx}}; }
};

struct CUserSpecialEvent : Kind<USER_SPECIAL_EVENT, "/user/userspecialevent", Request::CReqUserSpecialEvent> {
  int event_idx = 0;
  Form getParameter() const { return {{"in_event_idx", event_idx}}; }
};

struct CUserSpecialEventBuyGoods : Kind<USER_SPECIAL_EVENT_BUY_GOODS, "/user/userspecialeventbuygoods",
                                        Request::CReqUserSpecialEventBuyGoods> {
  int event_idx = 0;
  int goods_idx = 0;
  Form getParameter() const { return {{"in_event_idx", event_idx}, {"in_goods_idx", goods_idx}}; }
};

struct CUserRewardMonsterInvasion : Kind<USER_REWARD_MONSTER_INVASION, "/user/userrewardmonsterinvasion",
                                         Request::CReqUserRewardMonsterInvasion> {};

struct CUserPossessEpisode
    : Kind<USER_POSSESS_EPISODE, "/user/episode/userpossessepisode", Request::CReqUserPossessEpisode> {};

struct CUserPossessEpisodeStart : Kind<USER_POSSESS_EPISODE_START, "/user/episode/userpossessepisodestart",
                                       Request::CReqUserPossessEpisodeStart> {
  int episode_id = 0;
  int character_id = 0;
  Form getParameter() const { return {{"in_episode_id", episode_id}, {"in_character_id", character_id}}; }
};

/// `ther` 1 pays ther to finish at once.
struct CUserPossessEpisodeComplete
    : Kind<USER_POSSESS_EPISODE_COMPLETE, "/user/episode/userpossessepisodecomplete",
           Request::CReqUserPossessEpisodeComplete> {
  int episode_id = 0;
  int ther = 0;
  Form getParameter() const { return {{"in_episode_id", episode_id}, {"in_ther", ther}}; }
};

struct CDailyList : Kind<DAILY_LIST, "/daily_list", Request::CReqDailyList> {};

struct CDailyReward : Kind<DAILY_REWARD, "/daily_reward", Request::CReqDailyReward> {};

struct CMarketUserReadNewMarketGoods
    : Kind<MARKET_USER_READ_NEW_MARKET_GOODS, "/market/marketuserreadnewmarketgoods",
           Request::CReqMarketUserReadNewMarketGoods> {};

struct CMarketBuyGoods : Kind<MARKET_BUY_GOODS, "/market/marketbuygoods", Request::CReqMarketBuyGoods> {
  int goods_id = 0;
  int count = 1;
  Form getParameter() const { return {{"in_goods_id", goods_id}, {"in_count", count}}; }
};

struct CMarketBuyUserGoods
    : Kind<MARKET_BUY_USER_GOODS, "/market/marketbuyusergoods", Request::CReqMarketBuyUserGoods> {
  int goods_id = 0;
  int slot_no = 0;
  Form getParameter() const { return {{"in_goods_id", goods_id}, {"in_slot_no", slot_no}}; }
};

struct CUserStoryRemoveEmbargo
    : Kind<USER_STORY_REMOVE_EMBARGO, "/user/userstoryremoveembargo", Request::CReqUserStoryRemoveEmbargo> {
  int story_idx = 0;
  int ther = 0;
  Form getParameter() const { return {{"in_story_idx", story_idx}, {"in_ther", ther}}; }
};

struct CSpecialDailyList : Kind<SPECIAL_DAILY_LIST, "/special_daily_list", Request::CReqSpecialDailyList> {};

struct CSpecialDailyReward
    : Kind<SPECIAL_DAILY_REWARD, "/special_daily_reward", Request::CReqSpecialDailyReward> {
  int special_daily_idx = 0;
  Form getParameter() const { return {{"special_daily_idx", special_daily_idx}}; }
};

struct CUserMapList : Kind<USER_MAP_LIST, "/user_map_list", Request::CReqUserMapList> {};

struct CUserMapPlay : Kind<USER_MAP_PLAY, "/user_map_play", Request::CReqUserMapPlay> {
  int map_idx = 0;
  int level = 0;
  int character_idx = 0;
  Form getParameter() const {
    return {{"in_map_idx", map_idx}, {"in_level", level}, {"in_character_idx", character_idx}};
  }
};

struct CUserMapPlayComplate
    : Kind<USER_MAP_PLAY_COMPLATE, "/user_map_play_complate", Request::CReqUserMapPlayComplate> {};

struct CUserMapPlayFailed
    : Kind<USER_MAP_PLAY_FAILED, "/user_map_play_failed", Request::CReqUserMapPlayFailed> {};

struct CBuyUserMap : Kind<BUY_USER_MAP, "/buy_user_map", Request::CReqBuyUserMap> {
  int map_idx = 0;
  Form getParameter() const { return {{"in_map_idx", map_idx}}; }
};

struct CUserMapContribute
    : Kind<USER_MAP_CONTRIBUTE, "/user_map_contribute", Request::CReqUserMapContribute> {};

struct CScoutList : Kind<SCOUT_LIST, "/scout_list", Request::CReqScoutList> {};

struct CBuyScout : Kind<BUY_SCOUT, "/buy_scout", Request::CReqBuyScout> {
  int scout_idx = 0;
  Form getParameter() const { return {{"in_scout_idx", scout_idx}}; }
};

struct CServerTime : Kind<SERVER_TIME, "/servertime", Request::CReqServerTime> {};

struct CSpecialEventList : Kind<SPECIAL_EVENT_LIST, "/special_event_list", Request::CReqSpecialEventList> {};

struct CUserSnsList : Kind<USER_SNS_LIST, "/user_sns_list", Request::CReqUserSnsList> {};

struct CUserMapSkipPlay : Kind<USER_MAP_SKIP_PLAY, "/user_map_skip_play", Request::CReqUserMapSkipPlay> {
  int map_idx = 0;
  int level = 0;
  int character_idx = 0;
  int skip_count = 0;
  Form getParameter() const {
    return {{"in_map_idx", map_idx},
            {"in_level", level},
            {"in_character_idx", character_idx},
            {"in_skip_count", skip_count}};
  }
};

struct CUserRewardCoupon : Kind<USER_REWARD_COUPON, "/user_reward_coupon", Request::CReqUserRewardCoupon> {
  std::string code;
  Form getParameter() const { return {{"in_coupon", code}}; }
};

}  // namespace game::Message
