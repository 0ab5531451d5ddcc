/*
 * Sends each request the client has a reply type for and checks the answer against that type,
 * member by member. expectShape walks the type through eachField, and Protocol::check surrounds
 * each sound request with a forged session, damaged fields and a forced refusal. The big test runs
 * on one player from top to bottom, so earlier requests prepare later ones and their order
 * matters. The remaining tests cover unknown ids, HTTP errors, the clock and a port in use.
 */
#include "core/net/replies.h"
#include "server_fixture.h"

namespace server {
namespace {

using namespace game::Request;

// False for any type but std::vector, which the specialisation below picks out.
template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

/// The client's decoder forgives an absent member; this does not.
template <class T>
void expectShape(const Json& json, const std::string& where) {
  if constexpr (std::is_same_v<T, int>) {
    // get<int>() narrows without complaint, so the comparison is what catches a number outside the
    // range of int: 2147483648 would not come back equal.
    EXPECT_TRUE(json.is_number_integer() && json == json.get<int>()) << where;
  } else if constexpr (std::is_same_v<T, bool>) {
    EXPECT_TRUE(json.is_boolean()) << where;
  } else if constexpr (std::is_same_v<T, std::string>) {
    EXPECT_TRUE(json.is_string()) << where;
  } else if constexpr (kIsList<T>) {
    // A failed ASSERT leaves only this call, which keeps the loop away from a value that is no
    // list while the caller goes on.
    ASSERT_TRUE(json.is_array()) << where;
    for (const Json& element : json) expectShape<typename T::value_type>(element, where + "[]");
  } else if constexpr (requires(T optional) { optional.has_value(); }) {
    // An optional member gets no leniency: it must be present with the shape of its value.
    expectShape<typename T::value_type>(json, where);
  } else {
    ASSERT_TRUE(json.is_object()) << where;
    // Members of a base type sit in the same JSON object, not in a nested one, so the path stays
    // unchanged.
    if constexpr (requires { typename T::Base; }) expectShape<typename T::Base>(json, where);
    // The record is never filled or compared. It only lets eachField hand over each member, from
    // which the lambda takes the type.
    T record;
    T::eachField(record, [&]<class Field>(const char* name, Field&) {
      // An absent member becomes null, which fits none of the shapes above, so it is reported
      // under its own path, such as "/user/usermail.usermail[].value".
      expectShape<Field>(json.value(name, Json()), where + "." + name);
    });
  }
}

// Adds the checks that apply to any path and remembers which paths have been through them.
class Protocol : public ServerTest {
 protected:
  /// Sends a sound request in every unsound way, and then as it is.
  template <class Reply>
  void check(const std::string& path, const Form& form = {}, int result = kOk) {
    // Passes the shape check on as a plain function pointer, so the long overload below need not
    // be a template.
    check(path, form, result, expectShape<Reply>);
  }

  void check(const std::string& path, const Form& form, int result,
             void (*expectReply)(const Json&, const std::string&)) {
    paths.insert(path);
    // The time and the two logins work without a session; everything else must turn away a forged
    // cookie. The real one is put back before the next request.
    if (path != "/servertime" && !path.ends_with("login")) {
      const std::string session = std::exchange(cookie, "forged");
      EXPECT_EQ(post(path, form).status, kStatusNoSession) << path;
      cookie = session;
    }
    for (std::size_t i = 0; i < form.fields.size(); ++i) checkBadValues(path, form, i);

    // The refusal is used up by the first post, so the second gets the real answer. Both must have
    // the full shape, since a refused reply may not leave members out. The sound request comes
    // last because it may work only once: had a damaged one taken effect, this could fail.
    server.fail(path, test::Fault::refusal());
    expectReply(Json::parse(post(path, form).body), "refused " + path);
    const Json reply = Json::parse(post(path, form).body);
    EXPECT_EQ(reply.at("RESULT"), result) << path;
    expectReply(reply, path);
  }

  void checkBadValues(const std::string& path, Form form, std::size_t index) {
    Form::Field& field = form.fields[index];
    // Besides text and signs, these are a number with a tail, a fraction and 2^31, one more than
    // an int holds. Text fields skip the loop's check.
    for (const char* value : {"", "one", "1x", "1.0", "-1", "2147483648"}) {
      field.value = value;
      EXPECT_TRUE(!field.isNumber || refused(kInvalid, path, form))
          << path << " " << field.name << "=" << value;
    }
    // Renaming the field leaves the form without a required one, which is refused for text and
    // numbers alike. The form is a copy, so the damage does not reach the caller.
    field.name = "absent";
    EXPECT_TRUE(refused(kInvalid, path, form));
  }

  std::set<std::string> paths;
};

TEST_F(Protocol, EveryPathGuardsItsInputAndAnswersWithItsWholeReply) {
  // One point short of a user level that opens a character, and of an amity level, to fill those lists.
  edit([](Player& p) { p.user = {3, 219}, p.amity[kMio] = {1, 59}; });

  check<CReqDeviceLogin>("/user/devicelogin", {{"device_uuid", login["device_uuid"].get<std::string>()}});
  check<CReqUserSnsRegist>("/user/usersnsregist", {{"in_sns_type", 3}, {"in_sns_id", "42"}});
  // Uses the link made one line above and so returns to the same player, on whom all later
  // requests depend.
  check<CReqUserSnsLogin>("/user/usersnslogin", {{"in_sns_type", 3}, {"in_sns_id", "42"}});
  check<CReqUserSnsList>("/user_sns_list");
  check<CReqServerTime>("/servertime");
  check<CReqCurrentStar>("/common/currentstar");
  check<CReqUserNameCheck>("/user/usernamecheck", {{"in_name", "しおり"}});
  check<CReqUserName>("/user/username", {{"in_name", "しおり"}});
  check<CReqUserTutorial>("/user/usertutorial");
  check<CReqUserRewardTutorial>("/user/userrewardtutorial", {{"in_tutorial_kind", 1}});

  const Form stage{{"in_map_idx", 1}, {"in_level", 1}, {"in_character_idx", kMio}};
  check<CReqUserMapPlay>("/user_map_play", stage);
  check<CReqUserMapPlayComplate>("/user_map_play_complate");
  // The win above ended its battle, so there has to be a new one to lose.
  ok("/user_map_play", stage);
  check<CReqUserMapPlayFailed>("/user_map_play_failed");
  // Skipping works only on a cleared level, which the win a few lines above provided.
  check<CReqUserMapSkipPlay>(
      "/user_map_skip_play",
      {{"in_map_idx", 1}, {"in_level", 1}, {"in_character_idx", kMio}, {"in_skip_count", 2}});
  edit([](Player& p) { p.clearedLevels = {1, 2, 3}; });
  check<CReqBuyUserMap>("/buy_user_map", {{"in_map_idx", 2}});
  check<CReqUserMapList>("/user_map_list");
  check<CReqUserMapContribute>("/user_map_contribute");
  check<CReqUserPossessEpisodeStart>("/user/episode/userpossessepisodestart",
                                     {{"in_episode_id", 1}, {"in_character_id", kMio}});
  check<CReqUserPossessEpisode>("/user/episode/userpossessepisode");
  check<CReqUserPossessEpisodeComplete>("/user/episode/userpossessepisodecomplete",
                                        {{"in_episode_id", 1}, {"in_ther", 1}});
  // Listed before it is claimed, and with a user level above 1, below which no invasion comes.
  check<CReqUserMonsterInvasion>("/user/usermonsterinvasion");
  check<CReqUserRewardMonsterInvasion>("/user/userrewardmonsterinvasion");
  check<CReqUserFloating>("/user/userfloating");
  check<CReqUserFloatingReward>("/user/userfloatingreward", {{"in_slot_no", 1}});

  check<CReqUserCharacter>("/user/usercharacter");
  check<CReqUserFavoriteCharacter>("/user/userfavoritecharacter", {{"in_character_id", kKohaku}});
  check<CReqUserCard>("/user/usercard");
  check<CReqUserCardLevelUp>("/user/usercardlevelup", {{"in_idx", 5001}, {"in_card_idx", 5001}});
  check<CReqUserRewardCardView>("/user/userrewardcardview", {{"in_card_idx", 5001}});
  check<CReqUserCostume>("/user/usercostume");
  check<CReqUserEquipCostume>("/user/userequipcostume", {{"in_costume_idx", 100711}});
  check<CReqUserUnEquipCostume>("/user/userunequipcostume", {{"in_costume_idx", 100711}});
  check<CReqUserRewardCostumeView>("/user/userrewardcostumeview", {{"in_costume_idx", 100711}});
  check<CReqUserAlbum>("/user/useralbum");
  check<CReqUserRewardAlbum>("/user/userrewardalbum", {{"in_album_id", 2}});

  check<CReqUserStory>("/user/userstory");
  check<CReqUserStoryReadComplete>("/user/userstoryreadcomplete", {{"in_story_idx", 10002}});
  // Story 10003 stays locked until 10002 has been read, which the line above does.
  check<CReqUserStoryRemoveEmbargo>("/user/userstoryremoveembargo",
                                    {{"in_story_idx", 10003}, {"in_ther", 0}});
  check<CReqUserKeyword>("/user/userkeyword", {{"in_character_id", 0}});
  check<CReqUserNewKeyword>("/user/usernewkeyword");
  check<CReqUserKeywordSymboluse>("/user/userkeywordsymboluse", {{"in_keyword_idx", 10071}});
  check<CReqUserRewardKeyword>("/user/userrewardkeyword", {{"in_keyword_idx", 10071}});

  check<CReqMarketBuyGoods>("/market/marketbuygoods", {{"in_goods_id", 2}, {"in_count", 1}});
  check<CReqMarketUserGoods>("/market/marketusergoods");
  check<CReqMarketUserReadNewMarketGoods>("/market/marketuserreadnewmarketgoods");
  // The one request here whose sound form is refused as well; the reply must still be complete.
  check<CReqMarketBuyUserGoods>("/market/marketbuyusergoods", {{"in_goods_id", 1}, {"in_slot_no", 1}},
                                kInvalid);
  check<CReqScoutList>("/scout_list");
  check<CReqBuyScout>("/buy_scout", {{"in_scout_idx", 1}});

  check<CReqUserMail>("/user/usermail");
  check<CReqUserMailRead>("/user/usermailread", {{"in_mail_idx", 1}});
  check<CReqUserRewardMail>("/user/userrewardmail", {{"in_mail_idx", 1}});
  check<CReqUserRewardCoupon>("/user_reward_coupon", {{"in_coupon", "TALVORINE"}});
  check<CReqDailyList>("/daily_list");
  check<CReqDailyReward>("/daily_reward");
  check<CReqSpecialDailyList>("/special_daily_list");
  check<CReqSpecialDailyReward>("/special_daily_reward", {{"special_daily_idx", 1}});
  check<CReqSpecialEventList>("/special_event_list");
  check<CReqUserSpecialEvent>("/user/userspecialevent", {{"in_event_idx", 1}});
  check<CReqUserSpecialEventBuyGoods>("/user/userspecialeventbuygoods",
                                      {{"in_event_idx", 1}, {"in_goods_idx", 101}});

  // Counts different paths, so a second check of the same path does not raise it, while a path
  // added above does.
  EXPECT_EQ(paths.size(), 59);
}

TEST_F(Protocol, UnknownIdsAreRefused) {
  constexpr int kUnknown = 987654;
  // Each form is well formed and complete, with a single value that names nothing. Level 4 does
  // exist, but not in area 1. The answer must be kInvalid, not the kLocked that a known but closed
  // item gets.
  const std::pair<const char*, Form> requests[] = {
      {"/user/userfavoritecharacter", {{"in_character_id", kUnknown}}},
      {"/user/usercardlevelup", {{"in_idx", kUnknown}, {"in_card_idx", kUnknown}}},
      {"/user/userequipcostume", {{"in_costume_idx", kUnknown}}},
      {"/user/userrewardalbum", {{"in_album_id", kUnknown}}},
      {"/user/userstoryreadcomplete", {{"in_story_idx", kUnknown}}},
      {"/user/userkeywordsymboluse", {{"in_keyword_idx", kUnknown}}},
      {"/user/episode/userpossessepisodestart", {{"in_episode_id", 1}, {"in_character_id", kUnknown}}},
      {"/user_map_play", {{"in_map_idx", 1}, {"in_level", 4}, {"in_character_idx", kMio}}},
      {"/buy_user_map", {{"in_map_idx", kUnknown}}},
      {"/market/marketbuygoods", {{"in_goods_id", kUnknown}, {"in_count", 1}}},
      {"/buy_scout", {{"in_scout_idx", kUnknown}}},
      {"/user/usermailread", {{"in_mail_idx", kUnknown}}},
      {"/special_daily_reward", {{"special_daily_idx", kUnknown}}},
      {"/user/userspecialeventbuygoods", {{"in_event_idx", 1}, {"in_goods_idx", kUnknown}}},
      {"/user/usersnsregist", {{"in_sns_type", 99}, {"in_sns_id", "42"}}}};
  for (const auto& [path, form] : requests) EXPECT_TRUE(refused(kInvalid, path, form));
}

TEST_F(Protocol, AnUnknownPathAndAnOversizedBodyAreHttpErrors) {
  EXPECT_EQ(post("/user/nothing").status, 404);
  // The name itself would be acceptable; only the padding makes the body too large. The check
  // below shows that nothing of such a request is applied.
  EXPECT_EQ(post("/user/username", {{"in_name", "ミオ"}, {"padding", std::string(100'000, 'x')}}).status,
            413);
  EXPECT_EQ(player().name, kGuestName);
}

TEST_F(Protocol, TheClockIsTheInjectedOne) {
  // From noon on 15 May 2030 this leads to two seconds before midnight. The whole object is
  // compared, so an extra member would fail too.
  server.advance(11h + 59min + 58s);
  EXPECT_EQ(ok("/servertime"), Json::parse(R"({"RESULT": 0, "year": 2030, "month": 5, "day": 15, "hour": 23,
      "minute": 59, "second": 58, "weekday_code": 3, "weekday_name": "Wednesday"})"));
}

TEST_F(Protocol, APortInUseIsReported) {
  // The test server already holds this port. The matcher needs something to call, hence the
  // lambda, and it checks both the exception type and part of its message.
  EXPECT_THAT([&] { HttpListener(server.port(), {}); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("in use")));
}

}  // namespace
}  // namespace server
