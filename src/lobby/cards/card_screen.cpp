/*
 * Builds the card grids from the player record and keeps them up to date. On creation it registers
 * with the scene data and runs setCardCanvas, which walks the owned cards, adds missing tiles,
 * redraws all of them, fits the grids and then sorts. List_Kind ties card numbers to tiles, and
 * later calls find a tile through it instead of making a second one. After a level-up, stateChange
 * redraws a single card without touching the order.
 */
#include "lobby/cards/card_screen.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/scene_data.h"
#include "lobby/cards/card_rules.h"
#include "lobby/cards/card_tile.h"

namespace game {
namespace {

// In the order of CardKind, as the index is the kind.
constexpr std::array<int, kCardKindCount> kTitleTexts{80046, 80044, 80045, 80047};

constexpr int kColumns = 4;
constexpr int kGridWidth = 677, kTileHeight = 221, kRowSpacing = 7;

std::vector<const CardRow*> ownedCards(const UserData& record) {
  return allMatches(record.tB_CARD_LISTC.TB_CARD_LIST, [&](const CardRow& card) {
    // The kind is checked here because callers use it as an index into Kind and List_Kind without
    // a check of their own.
    return card.kind >= 0 && card.kind < kCardKindCount && record.Get_Cardget(card.idx);
  });
}

}  // namespace

COMPONENT(Canvas_Card) {
  FIELD(Kind);
  FIELD(Title);
  FIELD(emptyNotes);
  FIELD(Testing);
  HANDLER(clearbool);
}

void Canvas_Card::onCreate() {
  if (!sceneData) return logDebug("Canvas_Card -> NotFound : SceneData");
  sceneData->matchCanvas(object());
  sceneData->Set_Canvas_Card(this);
  setCardCanvas();
  for (int kind = 0; kind < kCardKindCount; ++kind) setUiText(Title[kind], kTitleTexts[kind]);
}

void Canvas_Card::onFrame() {
  // The exchange resets the flag, so one request sorts once and not in every frame.
  if (std::exchange(Testing, false)) cardseqchange();
}

Ref<Object> Canvas_Card::tileOf(int kind, int idx) const {
  const CardData* entry = rowByIdx(List_Kind[kind], idx);
  return entry ? entry->obj : nullptr;
}

void Canvas_Card::draw(const Object& tile, int idx, int kind, int rarity) const {
  tile.get<PreFab_Card>()->Set_CardData(idx, userData->Get_CardCount(idx), kind, userData->Get_CardLevel(idx),
                                        rarity);
}

void Canvas_Card::setCardCanvas() {
  logDebug("Card Count and Level Refresh");
  for (const CardRow* card : ownedCards(*userData)) {
    Ref<Object> tile = tileOf(card->kind, card->idx);
    if (!tile) {
      tile = instantiate("PatchRes/PreFabs/PreFab_Card", *Kind[card->kind]);
      // The tile has to be listed here, or the next build would not find it and would add another
      // for the same card.
      List_Kind[card->kind].push_back({card->idx, tile});
      bKind[card->kind] = true;
    }
    draw(*tile, card->idx, card->kind, card->rarity);
  }
  for (int kind = 0; kind < kCardKindCount; ++kind) {
    if (!bKind[kind]) continue;
    // Rounds up to whole rows: 9 tiles give (9 + 3) / 4 = 3 rows, and a height of 3 * (221 + 7) =
    // 684.
    const int rows = (Kind[kind]->childCount() + kColumns - 1) / kColumns;
    Kind[kind]->setSize({kGridWidth, rows * (kTileHeight + kRowSpacing)});
    emptyNotes[kind]->setActive(false);
  }
  clearbool();
}

void Canvas_Card::clearbool() {
  // The marks hold for one build. If they stayed, the next build would resize grids that gained
  // nothing.
  bKind.fill(false);
  cardseqchange();
}

void Canvas_Card::cardseqchange() {
  // New tiles join at the end of their grid. If it holds cards 1, 3, 2 and the table lists 1, 2,
  // 3, moving each to the end in table order leaves 1, 2, 3.
  for (const CardRow* card : ownedCards(*userData)) {
    // Each goes to the end in its turn.
    if (const Ref<Object> tile = tileOf(card->kind, card->idx)) tile->setParent(*Kind[card->kind]);
  }
}

void Canvas_Card::stateChange(int idx) {
  logDebug("stateChange = idx : {}", idx);
  const CardRow* card = rowByIdx(userData->tB_CARD_LISTC.TB_CARD_LIST, idx);
  // These are the two kinds that levelUpCosts prices, so tiles of the others are not looked for.
  for (const CardKind kind : {kEpisodeCard, kCharacterCard}) {
    const Ref<Object> tile = tileOf(kind, idx);
    if (!tile) continue;
    draw(*tile, idx, card ? card->kind : 0, card ? card->rarity : 0);
    logDebug("change : {}", idx);
  }
}

void Canvas_Card::clearData() {
  for (std::vector<CardData>& tiles : List_Kind) {
    // The tile destroys its own object, so it is called before its entry is dropped.
    for (; !tiles.empty(); tiles.pop_back()) tiles.back().obj->get<PreFab_Card>()->clearData();
  }
  sceneData->unload_Card();
}

}  // namespace game
