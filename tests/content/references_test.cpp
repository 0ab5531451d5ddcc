/*
 * Checks that the ids and names in the tables lead to something: a row in another table or a
 * resource file. kReferences says which column points where; the fixture indexes the values of the
 * tables by "table.column", and checkColumn() walks that index and asks exists() about each value.
 * Rules that do not fit one column, such as rewards whose type picks the table or paths worked out
 * from a character's id, have tests of their own.
 */
#include <set>
#include <sstream>

#include "content/content_test.h"
#include "core/data/picture_paths.h"
#include "story/figure.h"
#include "story/player/script.h"

namespace game {
namespace {

using engine::ResourceKind;

/// What a value stands for: a resource, by the pattern of its path, or a row, by table and column.
struct Target {
  // Either a path with {} for the value, or "table.column" when there is no kind.
  std::string where;
  // Empty for a row; exists() chooses between its two lookups by this.
  std::optional<ResourceKind> kind;
  int offset = 0;  ///< Added to the value before it goes into the path.
};

// The offset serves files numbered apart from their rows: with 700, the value 3 stands for file
// 703.
Target picture(std::string path, int offset = 0) { return {std::move(path), ResourceKind::kPicture, offset}; }
Target xml(std::string path, int offset = 0) { return {std::move(path), ResourceKind::kXml, offset}; }
// Leaves the kind empty, which marks the target as a row.
Target row(const std::string& table, const std::string& column = "idx") { return {table + "." + column}; }

// These constants must stay above kReferences. They hold strings built at start-up, in the order
// of definition within the file, and the list copies them.
const Target kText = row("TB_UISTRING"), kCard = row("TB_CARD_LIST"), kCharacter = row("TB_CHARACTER");
const Target kStory = row("TB_STORY_INFO"), kArea = row("TB_MAP", "stage");
const Target kReward = row("TB_REWARD_LIST", "reward_id");
const Target kSound{"PatchRes/mp3/{}", ResourceKind::kSound},
    kVoice{"PatchRes/Sound/{}", ResourceKind::kSound};
const Target kIcon = picture("PatchRes/Ui/icon/{}"), kArtwork = picture("PatchRes/Artwork/{}");
const Target kCardFace = picture("PatchRes/card/{}"), kPortrait = picture("Intro/Portrait/{}");
const Target kBackground = picture("PatchRes/BackGrounds/{}"), kMonster = picture("PatchRes/Characters/{}");
const Target kAreaPicture = picture("PatchRes/area/{}"), kNotice = picture("PatchRes/Notice/{}");
const Target kEmote = xml("PatchRes/FX/{}");

struct Reference {
  // Compared as a prefix, so "TB_STORY_DATA" covers TB_STORY_DATA1 to 3, and "TB_MAP" covers
  // TB_MAP_REWARD too.
  std::string table;    ///< Its key, or the start of several; "" for every table that has the columns.
  // Separated by spaces. Apart from the digits a name must match in full and in case, which is why
  // BGM and bgm are both listed.
  std::string columns;  ///< Without their digits: "icon" is icon1 to icon10 as well.
  Target target;
};

// A column that several entries match must satisfy each of them, so take care with a short table
// prefix: "TB_CARD_E" also takes in TB_CARD_EPISODE. For an entry with an offset, such as idx of
// TB_COSTUME_DATA, a row with idx 5 needs the picture PatchRes/Costume/Icon/20000005.
const Reference kReferences[] = {
    {"", "name speaker_name title summary preview info script reward_desc lvup_title lvup_script", kText},
    {"", "voice vocie", kVoice},
    {"", "BGM bgm sound sfx sfx_appear sfx_hit", kSound},
    {"", "artwork", kArtwork},
    {"", "bust_img", kPortrait},
    {"", "reward reward_id refer_idx", kReward},
    {"", "card_idx card_no", kCard},
    {"", "character_idx", kCharacter},
    {"", "stage", kArea},
    {"", "story story_idx story_continue info_idx", kStory},

    {"TB_STORY_LIST", "group_img", picture("PatchRes/Category/{}")},
    {"TB_STORY_LIST", "group_no", row("TB_STORY_LIST")},
    {"TB_STORY_INFO", "character", kCharacter},
    {"TB_STORY_INFO", "idx", kReward},
    {"TB_STORY_DATA", "BG", kBackground},
    {"TB_STORY_DATA", "emotion", kEmote},
    {"TB_STORY_DATA", "idx", kStory},
    {"TB_STORY_DATA1", "comment", row("TB_TEXT_STORY1")},
    {"TB_STORY_DATA2", "comment", row("TB_TEXT_STORY2")},
    {"TB_STORY_DATA3", "comment", row("TB_TEXT_STORY3")},
    {"TB_KEYWORD_LIST", "idx", row("TB_KEYWORD_DATA")},
    {"TB_KEYWORD_DATA", "comment", kText},
    {"TB_KEYWORD_DATA", "emotion", kEmote},

    {"TB_CHARACTER", "close_ment group ment star_text tribe_text age birthday height weapon sex introduce",
     kText},
    {"TB_CHARACTER_PROFILE", "star_icon tribe_icon mark", kPortrait},
    {"TB_CHARACTER_RESPOND", "comment", row("TB_TEXT_LIVE")},
    {"TB_CHARACTER_RESPOND", "emotion", kEmote},
    {"TB_LEVELUP_DIRECTION", "comment", kText},
    {"TB_COSTUME", "spot comment", kText},
    {"TB_COSTUME_DATA", "img_icon", picture("PatchRes/Costume/Icon/{}")},
    {"TB_COSTUME_DATA", "idx", picture("PatchRes/Costume/Icon/{}", 20'000'000)},
    {"TB_COSTUME_RESPONE", "costume_idx", row("TB_COSTUME_DATA")},
    {"TB_FLOATING_TEXT", "text", kText},

    {"TB_CARD_LIST", "idx", kCardFace},
    {"TB_CARD_LIST", "card_info", kText},
    {"TB_CARD_LIST", "rarity", picture("Intro/Popup/rarity{}")},
    {"TB_CARD_CHARACTER", "idx", kCard},
    {"TB_CARD_CHARACTER", "img", kCardFace},
    {"TB_CARD_CHARACTER", "icon", kIcon},
    {"TB_CARD_E", "icon", kIcon},
    {"TB_CARD_", "illust", kArtwork},
    {"TB_CARD_EPISODE", "episode", row("TB_EPISODE")},
    {"TB_LEVELUP_CHACARD", "card", kCard},
    {"TB_ALBUM", "icon", kIcon},
    {"TB_ALBUM", "img", kArtwork},
    {"TB_ALBUM", "desc", kText},

    {"TB_EPISODE", "start_info get_info comment", kText},
    {"TB_EPISODE_DIRECT", "episode", row("TB_EPISODE")},
    {"TB_EPISODE_DIRECT", "img", picture("PatchRes/condition/{}")},
    {"TB_EPISODE_DIRECT", "emotion", xml("PatchRes/PreFabs/emote{}")},
    {"TB_OFFICE_DIRECT", "comment", kText},

    {"TB_MAP", "name_area", kText},
    {"TB_MAP", "img_area frame jewel", kAreaPicture},
    {"TB_MAP", "condition", picture("PatchRes/area/{}", 700)},
    {"TB_MAP", "bg", kBackground},
    {"TB_MAP", "character", kCharacter},
    {"TB_MAP_REWARD", "icon", kIcon},
    {"TB_MONSTER", "img monster", kMonster},
    {"TB_MONSTER_BATTLE", "text", row("TB_BATTLE_DIRTEXT", "text_set_id")},
    {"TB_MONSTER_RESPOND", "character", kCharacter},
    {"TB_MONSTER_RESPOND", "comment", kText},
    {"TB_MONSTER_RESPOND", "cha_cutin", kArtwork},
    {"TB_MONSTER_RESPOND", "ballon", picture("PatchRes/Ui/UI_gotcha/ballon{}")},
    {"TB_BATTLE_DIRTEXT", "text", kText},

    {"TB_GOODS", "goods_img", kCardFace},
    {"TB_SCOUT_F", "cardtext", kText},
    {"TB_SCOUT_F", "card", kCard},
    {"TB_SCOUT_F", "minicard cardname", picture("PatchRes/Scout/{}")},
    {"TB_GACHA_F", "idx result_card", kCard},
    {"TB_MARKET_TIP", "comment", kText},
    {"TB_MARKET_TIP", "face", picture("PatchRes/portrait/{}")},
    {"F_", "banner noti", kNotice},
    {"special_daily_event_list_table", "img", kNotice},
};

class ContentReferences : public Content {
 protected:
  // Builds the index from "all", which is initialised before this body runs. The sets drop
  // duplicates, so a value used by many rows is looked up once per column. Empty values are kept,
  // so that a column without a single entry is still known to exist.
  ContentReferences() {
    for (const auto& [key, rows] : all) {
      for (const Row& each : rows) {
        for (const auto& [column, value] : each) values_[fmt::format("{}.{}", key, column)].insert(value);
      }
    }
  }

  testing::AssertionResult exists(const Target& target, const std::string& value) const {
    if (!target.kind) {
      // at() throws if the target names a table or column that is not there, so a mistyped target
      // cannot pass unnoticed.
      if (values_.at(target.where).contains(value)) return testing::AssertionSuccess();
      return testing::AssertionFailure() << "there is no " << target.where << " " << value;
    }
    // A value is read as a number only when there is an offset to add; names made of letters go
    // into the path as they are. With an offset, a value that is no number makes stoi throw.
    const std::string name = target.offset ? std::to_string(std::stoi(value) + target.offset) : value;
    // fmt checks constant patterns while compiling; this one is known only at run time and has to
    // be marked so.
    const std::string path = fmt::format(fmt::runtime(target.where), name);
    if (world().resources().find(path, *target.kind)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "there is no " << path;
  }
  // A numeric column's 0 is indexed as "", so asking for row 0 with this overload does not find it
  // there.
  testing::AssertionResult exists(const Target& target, int value) const {
    return exists(target, std::to_string(value));
  }

  /// False if no table has such a column.
  bool checkColumn(const Reference& reference, const std::string& name) const {
    bool found = false;
    for (const auto& [place, values] : values_) {
      // "TB_MAP.img_area2" gives the column "img_area2", which becomes "img_area" once the digits
      // are gone.
      std::string column = place.substr(place.find('.') + 1);
      std::erase_if(column, [](char letter) { return letter >= '0' && letter <= '9'; });
      if (!place.starts_with(reference.table) || column != name) continue;
      // Set before the values are looked at, so a column that is empty throughout still counts as
      // found.
      found = true;
      for (const std::string& value : values) {
        // An empty cell, or a 0 in the row, refers to nothing and is allowed.
        if (value.empty()) continue;
        // The check goes on after a failure, so one run lists the broken values together. The
        // place keeps the digits, which tells icon1 from icon2.
        EXPECT_TRUE(exists(reference.target, value)) << place;
      }
    }
    return found;
  }

  // Needs the loaded tables of the base class, which is complete before this member is
  // initialised.
  const std::map<std::string, std::vector<Row>> all = tablesByKey();

 private:
  std::map<std::string, std::set<std::string>> values_;  ///< By "table.column".
};

TEST_F(ContentReferences, EveryColumnNamesWhatExists) {
  for (const Reference& reference : kReferences) {
    std::istringstream columns(reference.columns);
    for (std::string column; columns >> column;) {
      // A name that matches no column fails here; otherwise renaming a column would quietly end
      // its checks.
      EXPECT_TRUE(checkColumn(reference, column)) << reference.table << " has no column " << column;
    }
  }
}

TEST_F(ContentReferences, EveryRewardNamesWhatExists) {
  // The item type decides what item_id refers to: an item_id of 12 is a card for type 2 and a
  // story for type 3. Rewards of other types are passed over.
  const std::map<int, Target> byItemType{{2, kCard}, {3, kStory}, {5, row("TB_COSTUME_DATA")}};
  for (const auto& reward : tables.tB_REWARD_LISTC.TB_REWARD_LIST) {
    if (!byItemType.contains(reward.item_type)) continue;
    EXPECT_TRUE(exists(byItemType.at(reward.item_type), reward.item_id)) << "reward " << reward.reward_id;
  }
}

TEST_F(ContentReferences, EveryFlatActorHasAPicture) {
  for (const auto& [key, rows] : all) {
    if (!key.starts_with("TB_STORY_DATA")) continue;
    for (const Row& step : rows) {
      for (const auto& [column, actor] : step) {
        // The order matters: stoi throws on an empty text, so empty cells must be ruled out first.
        // Skeletal actors are left out because their path leads to no picture.
        if (!column.starts_with("actor") || actor.empty() || isSkeletalActor(std::stoi(actor))) continue;
        // actorPath() already gives the whole path, so the pattern is just {}.
        EXPECT_TRUE(exists(picture("{}"), actorPath(std::stoi(actor)))) << key;
      }
    }
  }
}

TEST_F(ContentReferences, EveryHomeCharacterHasAllThatItsIdLeadsTo) {
  // For a row target, one row with the character's id is enough. For the picture with offset 1100,
  // the character with id 3 would need PatchRes/Ui/UI_Episode/1103.
  const Target byId[] = {kCharacter,
                         row("TB_CHARACTER_PROFILE"),
                         row("TB_KEYWORD_LIST", "character_idx"),
                         row("TB_COSTUME_DATA", "character_idx"),
                         row("TB_COSTUME_RESPONE", "character_idx"),
                         row("TB_MONSTER_RESPOND", "character"),
                         row("TB_LEVELUP_DIRECTION", "target"),
                         xml("PatchRes/PreFabs/ani_time_{}"),
                         picture("PatchRes/Ui/UI_Episode/{}", 1100),
                         {"PatchRes/Movie/Mp4/{}", ResourceKind::kVideo}};
  for (const HomeCharacter& character : kHomeCharacters) {
    for (const Target& target : byId) EXPECT_TRUE(exists(target, character.id));
    EXPECT_TRUE(exists(kText, nameTextId(character.id)));
    EXPECT_TRUE(exists(picture("{}"), portraitPath(character.id)));
    EXPECT_TRUE(exists(picture("{}"), balloonPortraitPath(character.id)));
  }
  // The end is the number of the slot just past the last, so it is not itself checked.
  for (int number = unlockNumber(kFirstLockedSlot); number < unlockNumber(kSlotCount); ++number) {
    EXPECT_TRUE(exists(picture("PatchRes/portrait/{}"), number));
  }
  for (const auto& costume : tables.tB_COSTUME_DATAC.TB_COSTUME_DATA) {
    const int slot = slotOfCharacter(costume.character_idx).value();
    // The slot is filled in first, because exists() fills a single {}. A costume with idx 5 then
    // needs the file 10000005 in the folder of its character's slot.
    const std::string folder = fmt::format("PatchRes/PreFabs/CharSpineFabs/Costume/{}/", slot);
    EXPECT_TRUE(exists(xml(folder + "{}", 10'000'000), costume.idx));
  }
}

}  // namespace
}  // namespace game
