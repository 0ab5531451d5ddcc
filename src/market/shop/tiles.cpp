/*
 * Fills the market's tiles from the data tables and passes a tap on to the popup with the tile's
 * index, kind and price kind. Those three numbers come from the scene, and the purchase popup
 * bases its requests and outcomes on them.
 */
#include "market/shop/tiles.h"

#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/sound_manager.h"

namespace game {

COMPONENT(Market_Goods) {
  FIELD(idx);
  FIELD(Type);
  FIELD(Gtype);
  FIELD(ProductName);
  OPTIONAL_FIELD(Price);
  HANDLER(Clicked);
}

void Market_Goods::onCreate() {
  const auto* goods = rowByIdx(userData->tB_GOODSC.TB_GOODS, idx);
  // Not every tile has a price label. The price is for the whole purchase: a price_amt of 20 on
  // the ten draws shows 200.
  if (goods && Price) Price->setNumber(goods->price_amt * purchaseCount(idx));
  setUiText(ProductName, goods ? goods->name : 0);
}

void Market_Goods::Clicked() {
  sound->SFXChange(kButtonSound);
  popupManager->Buygoods(idx, Type, Gtype);
}

COMPONENT(Market_SpecialGoods) {
  FIELD(idx);
  FIELD(type);
  FIELD(Gtype);
  FIELD(artworkimg);
  FIELD(minicardimg);
  FIELD(txtimg);
  FIELD(txt);
  HANDLER(Clicked);
}

void Market_SpecialGoods::onCreate() {
  // The tile's idx is matched to scouttable, not to the row's own index.
  const auto* scout =
      firstMatch(userData->tB_SCOUT_FC.TB_SCOUT_F, [&](auto& row) { return row.scouttable == idx; });
  if (scout) {
    artworkimg->setSprite(artworkPath(scout->artwork));
    minicardimg->setSprite("PatchRes/Scout/" + scout->minicard);
    txtimg->setSprite("PatchRes/Scout/" + scout->cardname);
  }
  setUiText(txt, scout ? scout->cardtext : 0);
}

void Market_SpecialGoods::Clicked() { popupManager->Buygoods(idx, type, Gtype); }

}  // namespace game
