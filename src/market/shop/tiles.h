#pragma once

#include "core/game.h"

namespace game {

class PopupManager;
class SoundManager;
class UserData;

/// What a tile sells, which decides how its purchase is sent and shown.
enum GoodsKind { kNoGoods, kItemGoods, kDrawGoods, kTenDrawGoods, kScoutGoods };
/// What a tile is paid in.
enum PriceKind { kFree, kPricedInTher, kPricedInGold };
/// The goods that have rules of their own.
enum GoodsId { kGoldDraw = 1, kTimedDraw = 2, kTenDraws = 3, kTherDraw = 77 };

/// How many of these goods one purchase buys.
constexpr int purchaseCount(int goods) { return goods == kTenDraws ? 10 : 1; }

/// A tile that sells a row of `TB_GOODS`.
class Market_Goods : public Component {
 public:
  void Clicked();

  int idx = 0, Type = kNoGoods, Gtype = kFree;
  Ref<Text> ProductName, Price;

 private:
  void onCreate() override;

  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<SoundManager> sound{"SoundManager"};
};

/// A tile that sells a scout of `TB_SCOUT_F` for jewels.
class Market_SpecialGoods : public Component {
 public:
  void Clicked();

  int idx = 0, type = kScoutGoods, Gtype = kFree;
  Ref<Image> artworkimg, minicardimg, txtimg;
  Ref<Text> txt;

 private:
  void onCreate() override;

  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
};

}  // namespace game
