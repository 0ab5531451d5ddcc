/*
 * Takes a purchase from its confirmation to its result. Buygoods stores what was chosen, clicked
 * sends it, and the reply leads to a failure, to items or, for a draw, to a chain of videos that
 * ends by calling Opencard. GoodsIdx and GoodsType outlive the confirmation: the reply handler for
 * goods picks the outcome by them, and ReBuy sends the same purchase again. Results stay until
 * GetReword or ReBuy empties them, so that the next ones start from blank slots.
 */
#include "market/shop/purchase_popup.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/rewards/reward_icon.h"
#include "core/shell/shortfall.h"
#include "core/shell/sound_manager.h"
#include "lobby/cards/card_display.h"
#include "lobby/lobby_screen.h"
#include "lobby/new_badge.h"
#include "market/shop/market_screen.h"
#include "market/shop/reveal_videos.h"
#include "market/shop/timed_draw.h"

namespace game {
namespace {

constexpr int kTextNoRefund = 10026, kTextAgain = 10028;
constexpr char kTimedDrawClosed[] = "無料ガチャは、まだ引けません。";

// What must be left for the again button.
constexpr int kGoldForOneDraw = 3000, kTherForOneDraw = 20, kTherForTenDraws = 200;

/// More cards than this fill the whole board; fewer count as a single draw.
constexpr std::size_t kMostOfSingleDraw = 5;

/// The light around a card comes in so many shapes.
constexpr int kGlowVariants = 5;

}  // namespace

COMPONENT(Popup_Market) {
  FIELD(blackboard);
  FIELD(Ok);
  FIELD(Ok2);
  FIELD(Ok3);
  FIELD(Ok4);
  FIELD(BuyItem);
  FIELD(Title);
  FIELD(Warning);
  FIELD(Faliedobj);
  FIELD(textTitle);
  FIELD(textvalue);
  FIELD(enji);
  FIELD(RewordBox);
  FIELD(EnjiTxt);
  FIELD(particle);
  FIELD(card);
  FIELD(cardslot);
  FIELD(blackscreen);
  FIELD(VPlayer);
  FIELD(ReBuybutton);
  FIELD(Rebuytxt);
  FIELD(RebuyBlackBoard);
  HANDLER(clicked);
  HANDLER(close);
  HANDLER(GetReword);
  HANDLER(ReBuy);
  HANDLER(closebutton);
  CALLBACK(recvGoods);
  CALLBACK(recvSGoods);
  CALLBACK(recvcardDataNextCard);
  CALLBACK(recvAlbumData);
}

// Confirming

void Popup_Market::Buygoods(int idx, int type, int Gtype) {
  soundManager->SFXChange(kButtonSound);
  soundManager->CharSpeaker->stop();
  setUiText(Title, kTextPurchase);
  for (const Ref<Text>& label : {Ok, Ok2, Ok3, Ok4}) setUiText(label, kTextOk);
  setUiText(Rebuytxt, kTextAgain);
  setUiText(EnjiTxt, kTextReceived);
  buytype = Gtype;
  // A type outside 1 to 4 opens no confirmation and leaves the stored goods as they were.
  if (type < kItemGoods || type > kScoutGoods) return;

  GoodsIdx = idx;
  GoodsType = type;
  Warning->setText(description());
  blackboard->setActive(true);
  setActive(true);
  BuyItem->setActive(true);
}

// The index of a scout is no row of TB_GOODS, so a scout gets the refund note alone. Goods 1 to 3
// and 77, the draws with rules of their own, show their text without the note; goods 5, say, show
// the text, a line break and the note.
std::string Popup_Market::description() const {
  std::string note = "\n" + uiText(kTextNoRefund);
  if (GoodsType == kScoutGoods) return note;
  const auto* goods = rowByIdx(userData->tB_GOODSC.TB_GOODS, GoodsIdx);
  const std::string text = uiText(goods ? goods->info : 0);
  return GoodsIdx <= kTenDraws || GoodsIdx == kTherDraw ? text : text + note;
}

// Serves both the confirmation and ReBuy, so it relies on nothing but the stored goods. Goods 3
// are sent with a count of 10, others with 1.
void Popup_Market::clicked() {
  soundManager->SFXChange(kButtonSound);
  logDebug("GoodsType : {}", GoodsType);
  if (GoodsType == kScoutGoods) {
    send(Message::CBuyScout{.scout_idx = GoodsIdx}, *this, "recvSGoods");
  } else if (GoodsType != kNoGoods) {
    send(Message::CMarketBuyGoods{.goods_id = GoodsIdx, .count = purchaseCount(GoodsIdx)}, *this,
         "recvGoods");
  }
  // The popup itself stays active, since the reply shows its result inside it.
  BuyItem->setActive(false);
}

// Forgetting the goods makes a later clicked send nothing, because kNoGoods matches neither
// request.
void Popup_Market::close() {
  soundManager->SFXChange(kButtonSound);
  GoodsIdx = 0;
  GoodsType = kNoGoods;
  blackboard->setActive(false);
  BuyItem->setActive(false);
  setActive(false);
}

// Replies. The popup goes only with the account, and then they are of no more use.

void Popup_Market::recvGoods(const Request::CReqMarketBuyGoods& data) {
  if (!alive()) return;
  if (data.RESULT != 0) {
    // The reason comes from what the tile is paid in, not from the value of RESULT. What is
    // neither priced in gold nor in ther is taken for the timed draw.
    if (buytype == kPricedInGold) return showFailure(kTooLittleGold);
    if (buytype == kPricedInTher) return showFailure(kTooLittleTher);
    // Drawn elsewhere meanwhile: the reply says when it opens again.
    if (market && data.usertimegotcha.empty()) market->market_Time->checkTime();
    if (market && !data.usertimegotcha.empty()) market->market_Time->showCountdown(data.usertimegotcha);
    return showFailure(kTimedDrawClosed);
  }
  // Comes before mayBuyAgain, which judges by the balances in the user data.
  userData->copyStatus(data.userinfo);
  sendInBackground(Message::CUserCard{}, *this, "recvcardDataNextCard");
  if (GoodsType == kItemGoods) {
    showItems(data.item);
  } else {
    showDraw(data.item);
    // The free draw has just been used, so its tile asks the server for the new countdown.
    if (GoodsIdx == kTimedDraw && market) market->market_Time->checkTime();
  }
  ReBuybutton->interactable = mayBuyAgain();
}

void Popup_Market::recvSGoods(const Request::CReqBuyScout& data) {
  if (!alive()) return;
  if (data.RESULT != 0) return showFailure(kTooFewJewels);
  sendInBackground(Message::CUserAlbum{}, *this, "recvAlbumData");
  // The reply may come without a balance, and then the known one stays.
  if (data.user_mp) userData->setUsermp(*data.user_mp);
  showItems(data.reward);
}

void Popup_Market::recvcardDataNextCard(const Request::CReqUserCard& data) {
  if (alive()) userData->copyCards(data.card);
}

void Popup_Market::recvAlbumData(const Request::CReqUserAlbum& data) {
  if (!alive()) return;
  userData->copyAlbum(data.useralbum);
  mainCanvas->New1->OnNewCheck();
}

// Tells whether the same purchase can be repeated with what is left. Ten draws need 200 ther; one
// gold draw needs 3000 gold, so 2999 disables the button. The timed draw can never be repeated at
// once, while items are left for the server to refuse.
bool Popup_Market::mayBuyAgain() const {
  if (GoodsType == kTenDrawGoods) return userData->Get_thir() >= kTherForTenDraws;
  if (GoodsType != kDrawGoods) return true;
  switch (GoodsIdx) {
    case kGoldDraw: return userData->Get_Gold() >= kGoldForOneDraw;
    case kTherDraw: return userData->Get_thir() >= kTherForOneDraw;
    default: return GoodsIdx != kTimedDraw;
  }
}

// Outcomes

void Popup_Market::showFailure(std::string reason) {
  hideResults();  // Those of the purchase that was being repeated.
  RebuyBlackBoard->setActive(false);
  blackboard->setActive(true);
  textTitle->setText("購入に失敗しました。");
  textvalue->setText(std::move(reason));
  Faliedobj->setActive(true);
}

void Popup_Market::showItems(Rewards items) {
  RebuyBlackBoard->setActive(false);
  blackboard->setActive(true);
  addRewards(*RewordBox, items);
  soundManager->SFXChange(kFanfare);
  enji->setActive(true);
  particle->restart();
}

// Fills the slots while they are still hidden and queues the cards that get a video, in the order
// drawn. Ten cards exceed kMostOfSingleDraw and set tengotcha; one card does not. A card with no
// row in TB_GACHA_F gets its slot but no place in the queue.
void Popup_Market::showDraw(Rewards cards) {
  bgmtrigger = true;
  tengotcha = cards.size() > kMostOfSingleDraw;
  for (std::size_t i = 0; i < std::min(cards.size(), cardslot.size()); ++i) {
    for (const auto& row : userData->tB_GACHA_FC.TB_GACHA_F) {
      if (row.idx == cards[i].itemid) List_Gacha.push_back({row.vocie, row.text, row.artwork});
    }
    fillSlot(*cardslot[i], cards[i]);
  }
  logDebug("Rare4 Count = {}", List_Gacha.size());

  blackscreen->color = kBlack;
  blackscreen->setActive(true);
  // An empty queue means that no card has a presentation, which picks the other opening clip. The
  // clip has to be set before setVideoStart, which prepares the player.
  VPlayer->setClip(List_Gacha.empty() ? "PatchRes/Movie/Mp4/doburesult" : "PatchRes/Movie/Mp4/gachamain_1");
  VPlayer->object().get<Video_BookOpen>()->setVideoStart(*this);
  card->setActive(true);
}

void Popup_Market::fillSlot(Object& slot, const Request::Data::RewardInfo& drawn) {
  const auto* row = rowByIdx(userData->tB_CARD_LISTC.TB_CARD_LIST, drawn.itemid);
  const auto face = instantiate<Popup_Reward_Fab>("PatchRes/PreFabs/PreFab_CardReward", slot);
  face->Set_PreFab(drawn.itemtype, drawn.itemid, drawn.value);
  // A card missing from TB_CARD_LIST still shows its face, but without stars or glow.
  if (!row) return;
  face->setStar(row->rarity);
  showRarityGlow(*slot.get<Animator>(), row->rarity, randomInt(1, kGlowVariants + 1));
}

// Called by the last video step. The slots were filled in showDraw, so switching them on is
// enough: all ten after a big draw, the first one otherwise.
void Popup_Market::Opencard() {
  const auto filled = std::span(cardslot).first(tengotcha ? cardslot.size() : 1);
  for (const Ref<Object>& slot : filled) slot->setActive(true);
}

// Closing

void Popup_Market::GetReword() {
  soundManager->SFXChange(kButtonSound);
  emptyResults();
  hideResults();
  blackboard->setActive(false);
  setActive(false);
}

// The cover goes up first, so that the emptying of the old result is not seen. The card view and
// bgmtrigger are left alone, so a repeated draw does not fall back to the market music in between.
void Popup_Market::ReBuy() {
  RebuyBlackBoard->setActive(true);
  blackboard->setActive(false);
  emptyResults();
  clicked();
}

void Popup_Market::closebutton() {
  soundManager->SFXChange(kButtonSound);
  Faliedobj->setActive(false);
  blackboard->setActive(false);
}

// Undoes what fillSlot put into the slots and hides them until the next Opencard. The queue is
// cleared too, or leftover entries would play in the next draw. Unused resources are released
// last, once nothing here holds the old pictures.
void Popup_Market::emptyResults() {
  RewordBox->destroyChildren();
  for (const Ref<Object>& slot : cardslot) {
    slot->destroyChildren();
    slot->get<Animator>()->setController("");
    slot->get<Image>()->sprite = nullptr;
    slot->get<Image>()->color = kWhite;
    slot->setActive(false);
  }
  List_Gacha.clear();
  releaseUnusedResources();
}

void Popup_Market::hideResults() {
  enji->setActive(false);
  card->setActive(false);
  // The exchange restores the music once after a draw, and leaves it alone after items or a scout.
  if (std::exchange(bgmtrigger, false)) soundManager->BgChange(kMarketMusic);
}

}  // namespace game
