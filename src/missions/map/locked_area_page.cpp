#include "missions/map/locked_area_page.h"

#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/net/send.h"
#include "core/shell/popup_hub.h"
#include "core/shell/popups/large_popup.h"
#include "core/shell/rewards/reward_icon.h"
#include "core/shell/shortfall.h"

namespace game {
namespace {

/// By `item_id`.
constexpr std::array kPriceIcons{"amity", "ether", "ther", "gold"};
constexpr int kFirstAreaPicture = 700;

void showCharacter(Image& portrait, Text& label, int id, int level) {
  portrait.setActive(id != 0);
  if (id == 0) return;
  portrait.setSprite(portraitPath(id));
  label.setText(fmt::format("Level {}", level));
}

}  // namespace

COMPONENT(Popup_BattlePopupLocked) {
  FIELD(serverlodingblack);
  FIELD(OpenButton);
  FIELD(charimg);
  FIELD(charimg2);
  FIELD(needsimg);
  FIELD(areaimg);
  FIELD(title);
  FIELD(charlevel);
  FIELD(charlevel2);
  FIELD(needstxt);
  FIELD(difftxt);
  HANDLER(MapOpen);
  CALLBACK(recvMapData);
}

void Popup_BattlePopupLocked::setlockedpopup(int area, Popup_L& Sc) {
  popup_L = Sc;
  Area = area;
  const AreaRow* row = mapRowOf(*userData, area);
  if (row) {
    setUiText(title, row->name_area);
    showPrice(*row);
    showCharacters(*row);
    areaimg->setActive(row->condition != 0);
    if (row->condition != 0) {
      areaimg->setSprite(areaPath(kFirstAreaPicture + row->condition));
    }
  }
  showConditions(row ? areaConditions(*userData, *row) : AreaConditions{});
  setActive(true);
}

void Popup_BattlePopupLocked::showPrice(const AreaRow& row) {
  if (row.item_type != kCurrencyReward || row.item_id < 0 || row.item_id >= std::ssize(kPriceIcons)) return;
  needsimg->setSprite(fmt::format("PatchRes/Ui/UI_Common/img_reward_{}", kPriceIcons[row.item_id]));
  needstxt->setText(row.value == 0 ? "" : std::to_string(row.value));
}

void Popup_BattlePopupLocked::showCharacters(const AreaRow& row) {
  const bool two = row.character2 != 0;
  logDebug("Char1 idx : {}{}", row.character1, two ? fmt::format(", Char2 idx : {}", row.character2) : "");
  showCharacter(*charimg, *charlevel, row.character1, row.character1_lv);
  showCharacter(*charimg2, *charlevel2, row.character2, row.character2_lv);
  // Across from the second, or alone in the middle.
  charimg->object().position.x = two ? -charimg2->object().position.x : 0;
}

void Popup_BattlePopupLocked::showConditions(const AreaConditions& met) {
  const std::array shown{
      showWhetherMet(*needstxt, met.price, kWhite),
      showWhetherMet(*charlevel, met.characters[0], kBlack),
      showWhetherMet(*charlevel2, met.characters[1], kBlack),
      showWhetherMet(*difftxt, met.previousArea, kWhite),
  };
  OpenButton->interactable = std::ranges::all_of(shown, std::identity{});
}

void Popup_BattlePopupLocked::MapOpen() {
  serverlodingblack->setActive(true);
  logDebug("Want to Open Level : {}", Area);
  send(Message::CBuyUserMap{.map_idx = Area}, *this, "recvMapData");
  popup_L->Exitthis();
}

void Popup_BattlePopupLocked::recvMapData(const Request::CReqBuyUserMap& data) {
  if (!alive()) return;
  serverlodingblack->setActive(false);
  if (refused(data)) return logDebug("Alert : recvMapData error : {}", data.RESULT);
  userData->setBattleChapOpen(data.open_map_idx, true);
  userData->copyStatus(data.userinfo);
  popupManager->Func_BattlePopup(Area);
}

}  // namespace game
