/*
 * Maps each path of the protocol to a rule, the writers of its reply and the access it asks for. A
 * request goes through `findRoute`, then `play`, which reads the form and changes the turn, and
 * then `writeReply`, which reads the turn and builds the JSON. The order matters, because the
 * writers show whatever state the rule has left. A new path needs just an entry in `makeRoutes`,
 * with `on` fitting the rule's parameters to form fields.
 */
#include "server/routes.h"

#include <charconv>

#include "server/replies/replies.h"

namespace server {

using reply::Json;
using Rule = std::function<void(Turn&, const Fields&)>;

/// One member of a reply or, without a name, an object of several.
struct Member {
  using Writer = Json (*)(const Turn&);

  // Neither constructor is explicit, so the table can list a name with a writer in braces, or a
  // bare writer. The name is not copied and has to outlive the member, as a string literal does.
  Member(const char* name, Writer write) : name(name), write(write) {}
  // The writer has to return an object here, since its members are merged into the reply.
  Member(Writer writeSeveral) : write(writeSeveral) {}

  const char* name = nullptr;
  Writer write;
};

// The order of the fields matters, as the table fills them by position. An entry that gives no
// access gets `Session`.
struct Route {
  std::string_view path;
  Rule rule;
  std::vector<Member> members;
  Access access = Access::Session;
};

namespace {

/// Every number of the protocol is a whole decimal from 0 up.
template <class Value>
Value field(const Fields& form, const char* name) {
  const auto found = form.find(name);
  // A missing field is refused in the same way as a malformed one.
  require(found != form.end(), kInvalid);
  const std::string& text = found->second;
  if constexpr (std::is_same_v<Value, int>) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character that does not fit, so the end is checked too:
    // "12a" is refused, and so are an empty text, "-1" and a number too large for an `int`. It
    // skips no spaces and takes no plus sign.
    require(error == std::errc() && end == text.data() + text.size() && number >= 0, kInvalid);
    return number;
  } else {
    // Returns a copy, so the value does not depend on the form.
    return text;
  }
}

/// Calls a rule with the named form fields as its arguments.
template <class... Parameters>
Rule on(void (*rule)(Turn&, Parameters...), auto... names) {
  // The parameter types and the names expand in step, so a rule with two parameters after the turn
  // needs exactly two names, or the code does not compile. For example, `on(levelUpCard, "in_idx",
  // "in_card_idx")` reads both fields as numbers and passes them in that order. All fields are
  // read before the rule starts, so a bad form is refused before the rule has changed anything.
  // The values are temporaries that end with the call, so a rule must copy what it keeps.
  return [=](Turn& turn, const Fields& form) { rule(turn, field<std::decay_t<Parameters>>(form, names)...); };
}

// For routes that only report: the turn stays as it is and the form is not read.
void look(Turn&, const Fields&) {}

/// The client keeps track of its tutorials itself.
void noteTutorial(Turn&, int /*kind*/) {}

// Paths have to be unique, as the search takes the first match. Names in the table are those of
// the form fields and the reply members, so changing one changes the protocol.
std::vector<Route> makeRoutes() {
  using namespace reply;
  // The same member name comes in two shapes, an array here and a plain object below. They cannot
  // be swapped without changing the type that the reply carries.
  const Member userInfo{"userinfo", statusList};
  const Member oneUserInfo{"userinfo", status};
  const Member reward{"reward", rewards};
  // Winning, losing and skipping battles share this list, so a change here reaches all three
  // replies.
  const std::vector<Member> battleReport{oneUserInfo, {"character", companion}, reward, levelUps};

  // clang-format off
  return {
    // The clock and the account
    {"/servertime", look, {reply::clock}, Access::Anyone},
    {"/common/currentstar", look, {{"star", stars}}},
    {"/user/devicelogin", on(logInByDevice, "device_uuid"), {userInfo, identity}, Access::Login},
    {"/user/usersnslogin", on(logInBySignIn, "in_sns_type", "in_sns_id"), {userInfo, identity}, Access::Login},
    {"/user/usersnsregist", on(linkSignIn, "in_sns_type", "in_sns_id"), {{"userSNS", signIns}}},
    {"/user_sns_list", look, {{"sns_list", signIns}}},
    {"/user/usernamecheck", on(checkName, "in_name"), {}},
    {"/user/username", on(setName, "in_name"), {userInfo}},
    {"/user/usertutorial", look, {{"usertutorial", none}}},
    {"/user/userrewardtutorial", on(noteTutorial, "in_tutorial_kind"), {{"usertutorial", none}}},

    // Characters and the collection
    {"/user/usercharacter", look, {{"character", characters}}},
    {"/user/userfavoritecharacter", on(chooseFavourite, "in_character_id"), {{"character", characters}}},
    {"/user/usercard", look, {{"card", cards}}},
    {"/user/usercardlevelup", on(levelUpCard, "in_idx", "in_card_idx"), {{"card", cards}, reward, userInfo}},
    {"/user/userrewardcardview", on(viewCard, "in_card_idx"), {{"card", cards}}},
    {"/user/usercostume", look, {{"usercostume", costumes}}},
    {"/user/userequipcostume", on(wearCostume, "in_costume_idx"), {{"usercostume", costumes}}},
    {"/user/userunequipcostume", on(takeOffCostume, "in_costume_idx"), {{"usercostume", costumes}}},
    {"/user/userrewardcostumeview", on(viewCostume, "in_costume_idx"), {{"usercostume", costumes}}},
    {"/user/useralbum", look, {{"useralbum", album}}},
    {"/user/userrewardalbum", on(viewAlbumEntry, "in_album_id"), {{"rewardalbum", album}}},

    // Stories and keywords
    {"/user/userstory", look, {{"story", stories}}},
    {"/user/userstoryremoveembargo", on(unlockStory, "in_story_idx", "in_ther"), {{"embargo", unlockedStory}}},
    {"/user/userstoryreadcomplete", on(finishStory, "in_story_idx"), {userInfo, {"storydata", stories}, reward}},
    {"/user/userkeyword", on(listKeywords, "in_character_id"), {{"userkeyword", keywords}}},
    {"/user/usernewkeyword", look, {{"userkeyword", unpaidKeywordCounts}}},
    {"/user/userkeywordsymboluse", on(buyKeyword, "in_keyword_idx"),
     {userInfo, {"keyworddata", boughtKeyword}, {"card", cardsAfterKeyword}, reward}},
    {"/user/userrewardkeyword", on(finishKeywordTalk, "in_keyword_idx"),
     {userInfo, {"keyworddata", rewardedKeyword}, reward}},

    // The lobby
    {"/user/userfloating", on(floatBubbles), {{"userfloating", bubbles}}},
    {"/user/userfloatingreward", on(popBubble, "in_slot_no"), {userInfo, {"rewardfloating", poppedBubble}}},
    {"/user/usermonsterinvasion", on(watchForInvasion), {{"usermonster", invasions}}},
    {"/user/userrewardmonsterinvasion", on(repelInvasion),
     {userInfo, {"character", companionList}, reward, levelUps}},

    // Episodes and battles
    {"/user/episode/userpossessepisode", look, {{"episode", episodes}}},
    {"/user/episode/userpossessepisodestart", on(startEpisode, "in_episode_id", "in_character_id"),
     {userInfo, {"episode", episodes}}},
    {"/user/episode/userpossessepisodecomplete", on(endEpisode, "in_episode_id", "in_ther"),
     {userInfo, {"episode", episodes}, {"character", companionList}, reward, levelUps}},
    {"/user_map_list", look, {{"user_map_list", areas}}},
    {"/user_map_contribute", look, {{"map_contribute_list", contributions}}},
    {"/buy_user_map", on(openArea, "in_map_idx"), {oneUserInfo, {"open_map_idx", subject}}},
    {"/user_map_play", on(startBattle, "in_map_idx", "in_level", "in_character_idx"), {oneUserInfo}},
    {"/user_map_play_complate", on(winBattle), battleReport},
    {"/user_map_play_failed", on(loseBattle), battleReport},
    {"/user_map_skip_play", on(skipBattles, "in_map_idx", "in_level", "in_character_idx", "in_skip_count"),
     battleReport},

    // The market
    {"/market/marketusergoods", look, {{"goods", none}, userInfo, {"usertimegotcha", timedDraw}}},
    {"/market/marketuserreadnewmarketgoods", look, {}},
    {"/market/marketbuygoods", on(buyGoods, "in_goods_id", "in_count"),
     {userInfo, {"item", rewards}, {"usertimegotcha", timedDraw}}},
    {"/market/marketbuyusergoods", on(buyPersonalGoods, "in_goods_id", "in_slot_no"), {userInfo, {"goods", none}}},
    {"/scout_list", look, {{"scout_list", scouts}}},
    {"/buy_scout", on(buyScout, "in_scout_idx"), {reward, {"user_mp", jewels}}},

    // Mail, login rewards and the event
    {"/user/usermail", look, {{"usermail", mailbox}}},
    {"/user/usermailread", on(readMail, "in_mail_idx"), {{"usermail", openedMail}, userInfo}},
    {"/user/userrewardmail", on(takeMail, "in_mail_idx"), {userInfo, reward, {"usermail", openedMail}}},
    {"/user_reward_coupon", on(redeemCoupon, "in_coupon"), {{"reward", couponGifts}}},
    {"/daily_list", look, {dailySheet}},
    {"/daily_reward", on(stampDailyBoard), {{"number", dailyStamps}}},
    {"/special_daily_list", look, {specialDailySheet}},
    {"/special_daily_reward", on(stampSpecialBoard, "special_daily_idx"), {}},
    {"/special_event_list", look, {eventShop}},
    {"/user/userspecialevent", on(visitEvent, "in_event_idx"), {eventProgress}},
    {"/user/userspecialeventbuygoods", on(takeEventGoods, "in_event_idx", "in_goods_idx"),
     {userInfo, reward, eventProgress}},
  };
  // clang-format on
}

}  // namespace

const Route* findRoute(std::string_view path) {
  // Built on the first call and never changed after that, so the returned pointers stay valid
  // while the program runs. The language makes this first call safe between threads.
  static const std::vector<Route> routes = makeRoutes();
  return firstMatch(routes, [&](const Route& route) { return route.path == path; });
}

// The header only declares `Route`, so callers outside this file reach its parts through these
// functions.
Access accessOf(const Route& route) { return route.access; }

void play(const Route& route, Turn& turn, const Fields& form) { route.rule(turn, form); }

// Writes every member whatever the result is. With `userInfo` and `identity`, the first becomes
// the member `userinfo`, while the second adds `unique_uuid`, `device_uuid` and `user_id` beside
// it. A later member replaces an earlier one of the same name, `RESULT` included.
std::string writeReply(const Route& route, const Turn& turn, int result) {
  Json body{{"RESULT", result}};
  for (const auto& [name, write] : route.members) {
    if (name) {
      body[name] = write(turn);
    } else {
      // `update` throws when the value is not an object, so a writer of an array or a number needs
      // a name.
      body.update(write(turn));
    }
  }
  // `dump` throws on text that is not valid UTF-8, so stored strings have to be valid before they
  // get here.
  return body.dump();
}

}  // namespace server
