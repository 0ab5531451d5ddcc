/*
 * Turns one LevelupRewardData into a filled popup and decides what follows it. Set_Reward looks up
 * the level's line, appends the reward icons and leaves a newly opened slot in ReadyNewChar and
 * ReadyNewnum. Okbutton reads that state back when the popup closes and goes on either to the new
 * character or to the queue.
 */
#include "core/shell/rewards/user_level_up_popup.h"

#include "core/data/characters.h"
#include "core/data/level_up_queue.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/rewards/reward_icon.h"
#include "core/shell/sound_manager.h"
#include "lobby/lobby_screen.h"

namespace game {
namespace {

constexpr int kUserLevelKind = 0;
/// The text for a level that has no line. The table need not hold it.
constexpr int kDefaultLine = 0;

std::vector<Request::Data::RewardInfo> rewardsOf(const LevelupRewardData& data) {
  std::vector<Request::Data::RewardInfo> rewards;
  // The three lists run parallel. Only idx bounds the loop, so type and value must be at least as
  // long.
  for (std::size_t i = 0; i < data.idx.size(); ++i) {
    rewards.push_back({.itemtype = data.type[i], .itemid = data.idx[i], .value = data.value[i]});
  }
  return rewards;
}

}  // namespace

COMPONENT(Popup_Reward) {
  FIELD(charimg);
  FIELD(LevelupBar);
  FIELD(Txt);
  FIELD(BeforeTxt);
  FIELD(AfterTxt);
  FIELD(OK);
  FIELD(Fabloc);
  FIELD(particle);
  HANDLER(Okbutton);
}

void Popup_Reward::Set_Reward(const LevelupRewardData& data) {
  const int level = data.userLevelUp.changelevel;
  mainCanvasSc->OnLobby = false;
  setUiText(OK, kTextOk);
  const auto* line = firstMatch(userData->tB_LEVELUP_DIRECTIONC.TB_LEVELUP_DIRECTION,
                                [&](auto& row) { return row.kind == kUserLevelKind && row.level == level; });
  if (line) logDebug("Test Level Data_txt : {}", line->comment);
  sayLevelUpLine(*Txt, line);
  addRewards(*Fabloc, rewardsOf(data), Merge::kAlike);
  LevelupBar->setSprite("PatchRes/Ui/Ui_Common/board_levelup3");
  LevelupBar->setNativeSize();
  // Odd levels show the guide, even ones the head librarian: 7 % 2 is 1, so level 7 gets kGuide.
  charimg->setSprite(portraitPath(level % 2 != 0 ? kGuide : kHeadLibrarian));
  AfterTxt->setNumber(level);
  BeforeTxt->setNumber(data.userLevelUp.curlevel);
  logDebug("Texting {}", level);
  if (const auto slot = slotIntroducedBy(data.userLevelUp.curlevel, level)) {
    ReadyNewChar = true;
    ReadyNewnum = unlockNumber(*slot);
  }
  mainCanvasSc->setPointData();
  setActive(true);
  particle->restart();
}

void Popup_Reward::Okbutton() {
  setActive(false);
  // addRewards only appends, so icons left here would mix with those of the next level-up.
  Fabloc->destroyChildren();
  mainCanvasSc->refreshamity();
  // The flag is cleared as it is read, so a later OK without a new slot reaches popLevelUp.
  if (std::exchange(ReadyNewChar, false)) {
    popupManager->Func_NewChar(ReadyNewnum);
  } else {
    popupManager->popLevelUp();
  }
  releaseUnusedResources();
}

std::optional<int> slotIntroducedBy(int from, int to) {
  // Only the first newcomer is also introduced when its level is jumped over.
  constexpr int kFirstOpening = slotOpeningLevel(kFirstLockedSlot);
  // If the first locked slot opened at level 10, a rise from 9 to 11 would still return it.
  if (from < kFirstOpening && to == kFirstOpening + 1) return kFirstLockedSlot;
  for (int slot = kFirstLockedSlot; slot < kSlotCount; ++slot) {
    if (slotOpeningLevel(slot) == to) return slot;
  }
  return std::nullopt;
}

void sayLevelUpLine(Text& label, const TB_LEVELUP_DIRECTIONC::Array* line) {
  const auto* text = findUiText(line ? line->comment : kDefaultLine);
  // A text id that is not found leaves the label as it was.
  if (text) label.setText(*text);
  if (!line) return;
  const Found<SoundManager> sound{"SoundManager"};
  sound->CharChange(line->voice);
  sound->SFXChange(kFanfare);
}

}  // namespace game
