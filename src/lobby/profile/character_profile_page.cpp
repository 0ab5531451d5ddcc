/*
 * Fills the profile page from the profile table, one slot at a time. Opening the page and turning
 * it both end in Setting, which keeps the slot in nowchar; the voice line, the favourite mark and
 * the favourite request work from that slot. The three emblem buttons share one bubble, which
 * onFrame raises and then closes. The favourite is kept in the player's data and is changed here
 * only after the server has answered.
 */
#include "lobby/profile/character_profile_page.h"

#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/net/server_alerts.h"
#include "core/shell/sound_manager.h"

namespace game {
namespace {

using Profile = TB_CHARACTER_PROFILEC::Array;

constexpr int kAboutStars = 17119, kAboutTribes = 17120, kAboutTeams = 17121;
// The bubble climbs 65 units at 20 a second, so it stays for about 3.25 seconds.
constexpr float kBubbleStart = 15, kBubbleEnd = 80, kBubbleSpeed = 20;

/// An emblem's number and the text that explains it.
constexpr std::pair<int, int> kEmblemTexts[] = {
    {201, 17109},     {202, 17108},     {203, 17110},     {204, 17111},     {205, 17112},
    {206, 17109},     {207, 17114},     {210, 900000028}, {211, 900000026}, {212, 900000027},
    {213, 900000023}, {214, 900000024}, {215, 900000025},
};

/// The column that each label shows, which is not the one it is named after.
constexpr std::pair<Ref<Text> Popup_Infomation::*, int Profile::*> kValues[] = {
    {&Popup_Infomation::Title, &Profile::name},
    {&Popup_Infomation::StarText, &Profile::age},
    {&Popup_Infomation::TribeText, &Profile::birthday},
    {&Popup_Infomation::TeamText, &Profile::height},
    {&Popup_Infomation::SexText, &Profile::weapon},
    {&Popup_Infomation::AgeText, &Profile::sex},
    {&Popup_Infomation::BirthText, &Profile::star_text},
    {&Popup_Infomation::HeightText, &Profile::tribe_text},
    {&Popup_Infomation::AbilityText, &Profile::group},
    {&Popup_Infomation::Introd, &Profile::ment},
    {&Popup_Infomation::Information, &Profile::introduce},
};

// Walks down from the last slot to the first open one it meets. Slots below kFirstLockedSlot count
// as open without a check, so the result is never lower than kFirstLockedSlot - 1. Right and Left
// step through the slots up to this one without testing them, which relies on slots opening in
// order.
int lastOpenSlot(int userLevel) {
  int slot = kSlotCount - 1;
  while (slot >= kFirstLockedSlot && !isSlotOpen(slot, userLevel)) --slot;
  return slot;
}

}  // namespace

COMPONENT(Popup_Infomation) {
  FIELD(Title);
  FIELD(Introd);
  FIELD(Information);
  FIELD(explintxt);
  FIELD(StarText);
  FIELD(TribeText);
  FIELD(TeamText);
  FIELD(SexText);
  FIELD(AgeText);
  FIELD(BirthText);
  FIELD(HeightText);
  FIELD(AbilityText);
  FIELD(charimg);
  FIELD(Starimg);
  FIELD(Tribeimg);
  FIELD(Teamimg);
  FIELD(Favimg);
  FIELD(explain);
  HANDLER(Right);
  HANDLER(Left);
  HANDLER(Speaker);
  HANDLER(FavSet);
  HANDLER(starbutton);
  HANDLER(tribebutton);
  HANDLER(teambutton);
  CALLBACK(recvFav);
}

void Popup_Infomation::setclickData() {
  Setting(nowchar);
  setActive(true);
}

// Closes the bubble first, since its text belongs to the character shown before. Without a profile
// row the labels are emptied and the method ends, because the pictures and emblem numbers come
// from the row.
void Popup_Infomation::Setting(int setnum) {
  nowchar = setnum;
  Offexplain();
  const Profile* row =
      rowByIdx(userData->tB_CHARACTER_PROFILEC.TB_CHARACTER_PROFILE, characterInSlot(setnum));
  // Each pair holds two member pointers, one to a label of this page and one to a column with a
  // text id. A further label needs only a further pair in kValues.
  for (const auto& [label, column] : kValues) (this->*label)->setText(row ? uiText(row->*column) : "");
  if (!row) return;
  // Kept for the emblem buttons, which look up their texts by these numbers.
  starNumber = row->star_icon;
  TribeNumber = row->tribe_icon;
  TeamNumber = row->mark;
  charimg->setSprite(profilePath(row->bust_img));
  Starimg->setSprite(profilePath(starNumber));
  Tribeimg->setSprite(profilePath(TribeNumber));
  Teamimg->setSprite(profilePath(TeamNumber));
  showFavourite();
}

// With slots 0 to 4 open, 3 leads to 4 and 4 back to 0. Left goes the other way round, from 0 to
// 4.
void Popup_Infomation::Right() {
  turnTo(nowchar < lastOpenSlot(userData->Get_UserLevel()) ? nowchar + 1 : 0);
}

void Popup_Infomation::Left() { turnTo(nowchar > 0 ? nowchar - 1 : lastOpenSlot(userData->Get_UserLevel())); }

void Popup_Infomation::turnTo(int slot) {
  sound->SFXChange(kButtonSound);
  Setting(slot);
}

void Popup_Infomation::Speaker() {
  sound->SFXChange(kButtonSound);
  sound->CharChange(fmt::format("profile-{}-1", kHomeCharacters.at(nowchar).voiceCode));
}

// The favourite is stored as a slot, not as a character id, so it can be compared with nowchar
// directly.
void Popup_Infomation::showFavourite() {
  const bool isFavourite = nowchar == userData->Get_Favorites_character_Number();
  Favimg->setSprite(profilePath(isFavourite ? "btn_favorite_on" : "btn_favorite_off"));
}

// Pressing on the present favourite does nothing, so a favourite can be replaced but not cleared
// here. The request carries the character's id, and the mark stays as it is until recvFav.
void Popup_Infomation::FavSet() {
  const int favourite = userData->Get_Favorites_character_Number();
  logDebug("Now Favchar : {}", favourite);
  if (favourite == nowchar) return;
  logDebug("{}", characterInSlot(nowchar));
  send(Message::CUserFavoriteCharacter{.character_idx = characterInSlot(nowchar)}, *this, "recvFav");
}

void Popup_Infomation::recvFav(const Request::CReqUserFavoriteCharacter& Favdata) {
  if (refused(Favdata)) return;
  if (Favdata.character.empty()) return raiseRefusalAlert();
  const int id = Favdata.character.front().character_id;
  logDebug("{} favourite records, the first of {}", Favdata.character.size(), id);
  // The reply gives a character id, which is turned back into a slot. This comes before the alive
  // test, so the choice is kept even if the page has gone.
  if (const auto slot = slotOfCharacter(id)) userData->Set_Favorites_character_Number(*slot);
  if (!alive()) return;
  sound->SFXChange(kButtonSound);
  // Compares with the slot shown now, so the mark is right even if the player has turned the page
  // since asking.
  showFavourite();
}

void Popup_Infomation::starbutton() { explainEmblem(explain1bool, kAboutStars, starNumber); }
void Popup_Infomation::tribebutton() { explainEmblem(explain2bool, kAboutTribes, TribeNumber); }
void Popup_Infomation::teambutton() { explainEmblem(explain3bool, kAboutTeams, TeamNumber); }

// The flag is passed by reference, so each button keeps its own turn. With starNumber 203, the
// star button shows text 17119, then 17110, then 17119 again. An emblem that is not in
// kEmblemTexts leaves the text unchanged on its own turn.
void Popup_Infomation::explainEmblem(bool& ownTextIsNext, int generalText, int emblem) {
  const auto* own = std::ranges::find(kEmblemTexts, emblem, &std::pair<int, int>::first);
  if (!ownTextIsNext) {
    setUiText(explintxt, generalText);
  } else if (own != std::end(kEmblemTexts)) {
    setUiText(explintxt, own->second);
  }
  ownTextIsNext = !ownTextIsNext;
  onExplain();
}

// Setting the position back lets a press during the climb start it afresh with the new text.
void Popup_Infomation::onExplain() {
  sound->SFXChange(kButtonSound);
  explain->position = {0, kBubbleStart};
  explain->setActive(true);
}

void Popup_Infomation::onFrame() {
  if (!explain->active()) return;
  explain->position.y += kBubbleSpeed * deltaTime();
  if (explain->position.y >= kBubbleEnd) Offexplain();
}

}  // namespace game
