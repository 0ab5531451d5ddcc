/*
 * Declares the row type of each table and the wrapper that holds its rows. TABLE makes a separate
 * Array struct for each key, and FIELDS gives it both its members and the list by which the JSON
 * decoder finds them. A field's name is therefore also its JSON member's name: if the two differ,
 * the member is skipped and the field silently stays zero or empty. Bare names are ints even where
 * they sound like text, such as name or comment, and a JSON string there rejects the whole table.
 */
#pragma once

#include <string>
#include <vector>

#include "core/data/tables/fields.h"

/// Declares the wrapper `<key>C` of a table: its row type `Array`, and the rows in a field named `key`.
#define TABLE(key, ...)     \
  struct key##C {           \
    struct Array {          \
      FIELDS(__VA_ARGS__);  \
    };                      \
    std::vector<Array> key; \
  }

namespace game {

// Texts: `jap` is what the player reads, `desc` a note for the writers.
TABLE(TB_UISTRING, idx, (std::string, desc), (std::string, jap));
TABLE(TB_TEXT_STORY1, idx, (std::string, desc), (std::string, jap));
TABLE(TB_TEXT_STORY2, idx, (std::string, desc), (std::string, jap));
TABLE(TB_TEXT_STORY3, idx, (std::string, desc), (std::string, jap));
// Unlike in the other text tables, desc is an int here. textById works all the same, as it needs
// only idx and jap.
TABLE(TB_TEXT_LIVE, desc, idx, (std::string, jap));

// Stories and keyword talks.
TABLE(TB_STORY_LIST, idx, category, title, group, group_img, group_no, info_idx, order_no);
TABLE(TB_STORY_INFO, idx, title, summary, preview, close, level, character1, cha1_lv, character2, cha2_lv,
      symbol1, symbol1_amt, symbol2, symbol2_amt, symbol3, symbol3_amt, symbol4, symbol4_amt, story1_idx,
      story2_idx, ther, story_continue, (std::string, open_time));
TABLE(TB_KEYWORD_LIST, idx, character_idx, name, rarity, order_no, close, level, symbol1, symbol1_amt,
      symbol2, symbol2_amt, symbol3, symbol3_amt, reward_id);
TABLE(TB_KEYWORD_DATA, idx, sequence, actor, face, emotion, speaker_balloon, comment, (std::string, sfx),
      (std::string, voice));

// Characters, costumes and the lobby.
TABLE(TB_CHARACTER, idx, no, portrait, group, name, stand_y, stand_img, circle_img, choice_img, bust_img,
      face_eye, menu_y, open_level, close_ment);
TABLE(TB_CHARACTER_PROFILE, idx, bust_img, name, star_icon, star_text, tribe_icon, tribe_text, mark, group,
      ment, age, birthday, height, weapon, sex, introduce, (std::string, voice));
// firstRunning does not compile for these rows, as it needs columns named start and end.
TABLE(TB_CHARACTER_RESPOND, idx, date, character, speaker_name, comment, face, emotion,
      (std::string, starttime), (std::string, endtime), (std::string, sfx), (std::string, voice));
TABLE(TB_LEVELUP_AMITY, idx, kind, level, amity, amity_sum);
TABLE(TB_LEVELUP_DIRECTION, idx, kind, target, level, bust_img, name, comment, reward_id, reward_desc,
      (std::string, voice));
TABLE(TB_COSTUME_DATA, idx, character_idx, kind, name, spot, info, flavor_text, img, img_icon, img_card,
      position_x, position_y, order_no);
// The key is also the last part of the resource's path, so changing its spelling would make the
// table count as missing.
TABLE(TB_COSTUME_RESPONE, idx, character_idx, kind, costume_idx, speaker_name, comment, face, emotion,
      (std::string, sfx), (std::string, voice));
TABLE(TB_FLOATING, idx, kind, item_type, item_id, icon, value_min, value_max, rate);
TABLE(TB_FLOATING_TEXT, idx, apply_area, text_y, text);
TABLE(TB_INTRO_VOICE, idx, kind, (std::string, voice));

// Cards and the album.
TABLE(TB_CARD_LIST, idx, kind, name, rarity, level_max, card_info, order_no, reward, cover, card_precede,
      reward_precede);
// rairty is the member name looked up in the JSON; renaming it here alone would leave the column
// at 0.
TABLE(TB_CARD_CHARACTER, idx, img, illust, icon, rairty, level, power, hp, type, value);
// There is no idx column, so rowByIdx does not compile for these rows; firstMatch can compare
// card_idx and card_lv instead.
TABLE(TB_CARD_CHARACTER_INFO, card_idx, card_lv, script1, script2);
TABLE(TB_CARD_EPISODE, idx, episode1, episode2, episode3, evolution1, evolution2, artwork1, artwork2,
      artwork3, icon1, icon2, icon3);
TABLE(TB_CARD_EVENT, idx, illust, icon);
TABLE(TB_CARD_REWARD_INFO, idx, card_idx, card_lv, icon1, script1, icon2, script2, icon3, script3, icon4,
      script4, lvup_title, lvup_script);
TABLE(TB_LEVELUP_CARD, idx, rarity, level, card, gold, reward_id, reward_desc);
TABLE(TB_LEVELUP_CHACARD, idx, card, level, card_count, gold, reward_id, reward_desc);
TABLE(TB_ALBUM, idx, type, icon, img, name, desc, order_no, card_idx, card_level, story_idx);

// Card episodes and the office.
TABLE(TB_EPISODE, idx, num, artwork, type, time_limit, name, start_info, get_info, start_aether, card_no);
TABLE(TB_EPISODE_DIRECT, idx, episode, type, comment, img, emotion, time, (std::string, voice));
// starttime is an int here, while TB_CHARACTER_RESPOND and TB_OFFICE_DIRECT hold it as text.
TABLE(TB_EPISODE_TIMEBUY, idx, starttime, time, price);
TABLE(TB_OFFICE_DIRECT, idx, date, character, speaker_name, comment, face, sfx, (std::string, voice),
      (std::string, starttime), (std::string, endtime));

// The map, battles and invasions.
TABLE(TB_MAP, stage, area, name_area, btn_area, point_x, point_y, img_area, bg, page, lv_min, lv_max, aether,
      story, item_type, item_id, value, condition, character1, character1_lv, character2, character2_lv,
      open_flag);
TABLE(TB_MAP_STORY, idx, stage, level, story);
// The ten icons are separate fields because the decoder matches members by name; code that walks
// them has to list them.
TABLE(TB_MAP_REWARD, idx, stage, level, icon1, icon2, icon3, icon4, icon5, icon6, icon7, icon8, icon9,
      icon10);
TABLE(TB_MAP_CONTRIBUTE, idx, area, map_cont, frame, jewel);
TABLE(TB_MAP_INFO, idx, area, level_min, level_max, info);
TABLE(TB_MONSTER_BATTLE, idx, area, name, img, text, text_delay, (std::string, sound), (std::string, bgm));
TABLE(TB_STAT_BATTLE, idx, stage, level, delay, hp_max, def, attack, heal, critical, critical_dmg, reward);
TABLE(TB_BATTLE_DIRTEXT, idx, text_set_id, text, rate);
TABLE(TB_MONSTER_INVASION, idx, userlevel, monster, name, monstercolor, monster_level, hp, reward,
      (std::string, sfx_appear), (std::string, sfx_hit));
TABLE(TB_MONSTER_RESPOND, idx, kind, character, cha_cutin, ballon, comment, (std::string, voice));

// The market, rewards, events and notices.
TABLE(TB_GOODS, idx, kind, refer_idx, name, goods_img, price_type, price_amt, value, order_no, open_flag,
      info, eventpoint);
TABLE(TB_SCOUT_F, scouttable, open, close, artwork, cardtext, card, type, value, (std::string, box),
      (std::string, boxline), (std::string, deco), (std::string, minicard), (std::string, cardname),
      (std::string, mpbox));
TABLE(TB_GACHA_F, type, idx, value, effect_script_2, effect_card_1, effect_card_2, result_card, artwork,
      (std::string, text), (std::string, vocie));
TABLE(TB_MARKET_TIP, idx, face, emotion, comment, (std::string, voice));
// rowByIdx compares idx, not reward_id. A search by reward_id needs firstMatch, or allMatches
// where several rows may share it.
TABLE(TB_REWARD_LIST, idx, reward_id, provide_type, start_rate, provide_rate, item_type, item_id, value);
// firstRunning relies on the names start and end. Both are kept as text, so an unreadable date
// does not reject the table; its row merely matches no time.
TABLE(F_special_event_list_table, idx, open, (std::string, start), (std::string, end), (std::string, banner));
// The order of the columns matters only for speed: the decoder first tries the field after its
// last hit, then the others.
TABLE(F_noti_banner, (std::string, start), (std::string, end), (std::string, banner), (std::string, noti),
      (std::string, start_tag), (std::string, ing_tag), (std::string, end_tag), idx, no_tag);
TABLE(special_daily_event_list_table, (std::string, start), (std::string, end), (std::string, img), event_no,
      rote, open);

/// The three script tables share one wrapper; each fills only the field that bears its key.
struct TB_UserData_StoryDataC {
  struct Array {
    // These are 32 fields, the most that FIELDS_EACH can expand; one more does not compile.
    FIELDS(idx, sequence, delay, BG, effect, artwork, artwork_front, actor1, face1, emotion1, actor2, face2,
           emotion2, actor3, face3, emotion3, actor4, face4, emotion4, actor5, face5, emotion5,
           speaker_ballon, speaker_name, comment, choice, arrive, mark, speaker, (std::string, sfx),
           (std::string, voice), (std::string, BGM));
  };
  // Tables holds three of these wrappers. In tB_UserData_StoryData2, for example, loading fills
  // TB_STORY_DATA2 and leaves the other two vectors alone.
  std::vector<Array> TB_STORY_DATA1, TB_STORY_DATA2, TB_STORY_DATA3;
};

}  // namespace game

#undef TABLE
