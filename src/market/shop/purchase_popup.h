#pragma once

#include <deque>
#include <span>

#include "core/game.h"
#include "market/shop/tiles.h"

namespace game {

namespace Request {
struct CReqBuyScout;
struct CReqMarketBuyGoods;
struct CReqUserAlbum;
struct CReqUserCard;
namespace Data {
struct RewardInfo;
}
}  // namespace Request

class Canvas_Market;
class MainCanvasSc;

inline constexpr int kTextPurchase = 10052;

/// A drawn card that is presented with a line and its artwork.
struct GaChaData {
  std::string voice;
  std::string Textidx;  ///< The line itself.
  int artworkNumber = 0;
};

/// Every purchase and draw runs through here: its confirmation, and then a failure, items or cards.
class Popup_Market : public Component {
 public:
  // The confirmation.
  void Buygoods(int idx, int type, int Gtype);
  void clicked();
  void close();

  void recvGoods(const Request::CReqMarketBuyGoods& data);
  void recvSGoods(const Request::CReqBuyScout& data);
  void recvcardDataNextCard(const Request::CReqUserCard& data);
  void recvAlbumData(const Request::CReqUserAlbum& data);

  /// Shows the drawn cards, once the videos are over.
  void Opencard();
  /// The OK of a result, its again button, and the OK of a failure.
  void GetReword();
  void ReBuy();
  void closebutton();

  Ref<Object> blackboard;
  Ref<Text> Ok, Ok2, Ok3, Ok4;

  Ref<Object> BuyItem;  ///< The confirmation.
  Ref<Text> Title, Warning;

  Ref<Object> Faliedobj;
  Ref<Text> textTitle, textvalue;

  Ref<Object> enji, RewordBox;  ///< The result of items or a scout.
  Ref<Text> EnjiTxt;
  Ref<ParticleSystem> particle;

  Ref<Object> card;  ///< The result of a draw.
  std::array<Ref<Object>, 10> cardslot;
  Ref<Image> blackscreen;
  Ref<VideoPlayer> VPlayer;
  Ref<Button> ReBuybutton;
  Ref<Text> Rebuytxt;
  Ref<Object> RebuyBlackBoard;  ///< Covers the result while a repeated purchase is on its way.

  int GoodsIdx = 0, GoodsType = kNoGoods, buytype = kFree;
  bool tengotcha = false;
  bool bgmtrigger = false;  ///< A draw has changed the music.
  std::deque<GaChaData> List_Gacha;

 private:
  using Rewards = std::span<const Request::Data::RewardInfo>;

  std::string description() const;
  bool mayBuyAgain() const;
  void showFailure(std::string reason);
  void showItems(Rewards items);
  void showDraw(Rewards cards);
  void fillSlot(Object& slot, const Request::Data::RewardInfo& drawn);
  void emptyResults();
  void hideResults();

  Found<UserData> userData{"UserData"};
  Found<SoundManager> soundManager{"SoundManager"};
  Found<MainCanvasSc> mainCanvas{"MainCanvas"};
  Found<Canvas_Market> market{"MarketCanvas"};
};

}  // namespace game
