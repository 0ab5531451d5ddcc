/*
 * Draws one keyword row and decides what a tap on it does. The table is read once, while the marks
 * follow the user data at each setData. Click goes by the paid flag of the last setData but works
 * out the lock afresh.
 */
#include "story/keywords/keyword_row.h"

#include <span>

#include "core/data/tables/scan.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/sound_manager.h"
#include "story/keywords/favour_page.h"
#include "story/keywords/keyword_talk.h"

namespace game {
namespace {

/// A card's amount always stands in that card's own column; it counts if the card is named there or earlier.
MemoryCardAmounts priceOf(const TB_KEYWORD_LISTC::Array& keyword) {
  const std::array symbols{keyword.symbol1, keyword.symbol2, keyword.symbol3};
  MemoryCardAmounts price{keyword.symbol1_amt, keyword.symbol2_amt, keyword.symbol3_amt};
  // With the second card named in symbol1 and amounts of 5, 3 and 0, the 5 is dropped, and the 3
  // counts because that card is named within the first two columns.
  for (std::size_t card = 0; card < price.size(); ++card) {
    if (std::ranges::count(std::span(symbols).first(card + 1), kMemoryCards[card]) == 0) price[card] = 0;
  }
  return price;
}

}  // namespace

COMPONENT(PreFab_Favor) {
  FIELD(Level);
  FIELD(Txt);
  FIELD(board);
  FIELD(lockimg);
  FIELD(paidMark);
  HANDLER(Click);
}

void PreFab_Favor::setData(int idx, Popup_Favor& Sc) {
  popup_Favor = Sc;
  // Only the first call sets the keyword; a later call refreshes the row whatever idx it brings.
  if (!std::exchange(setup, true)) {
    missionidx = idx;
    readKeyword();
  }
  showLock();
  const int state = userData->getKeywordstate(missionidx);
  paid = state != kKeywordUnknown && state != kKeywordUnpaid;
  board->setSprite(paid ? "Intro/Popup/board_list4" : "Intro/Popup/board_list5");
  paidMark->setActive(paid);
}

void PreFab_Favor::readKeyword() {
  const auto* keyword = rowByIdx(userData->tB_KEYWORD_LISTC.TB_KEYWORD_LIST, missionidx);
  if (!keyword) return;
  needlevel = keyword->level;
  charnum = keyword->character_idx;
  Need = priceOf(*keyword);
  Level->setNumber(needlevel);
  setUiText(Txt, keyword->name);
}

// Reaching the level is enough: a keyword of level 3 opens at 3.
bool PreFab_Favor::locked() const { return userData->Get_CharLevel(charnum) < needlevel; }

void PreFab_Favor::showLock() { lockimg->setActive(locked()); }

void PreFab_Favor::Click() {
  sound->SFXChange(kButtonSound);
  if (locked()) return;
  paid ? popup_Favor->Func_Keyword(missionidx) : popup_Favor->setEnji(missionidx, Need);
}

}  // namespace game
