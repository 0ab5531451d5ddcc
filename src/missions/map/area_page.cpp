/*
 * Lets the player choose level and teammate for an area, then start the battle or pass to the skip
 * panel. setBattelPopup() sets the area and its level range; a change of level goes through
 * showLevel(), which redraws the rewards and decides whether the buttons work. StartBattle() locks
 * the controls and asks the server; recvData() then unlocks them on a refusal, or calls
 * handOver(), which leaves the page for the story or the introduction.
 */
#include "missions/map/area_page.h"

#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/net/send.h"
#include "core/net/server_alerts.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popups/large_popup.h"
#include "core/shell/scene_data.h"
#include "core/shell/shortfall.h"
#include "core/shell/sound_manager.h"
#include "lobby/lobby_screen.h"
#include "missions/battle/battle_introduction.h"
#include "missions/map/map_rules.h"
#include "missions/map/skip_panel.h"
#include "missions/mission_screen.h"
#include "missions/teammate_picker.h"

namespace game {
namespace {

constexpr int kContributionText = 80223;

/// Picture 0 is none.
void showAreaPicture(Image& image, int number) {
  // Transparent for 0, because the image would otherwise keep showing the former area's picture.
  image.color = number == 0 ? kTransparent : kWhite;
  if (number != 0) image.setSprite(areaPath(number));
}

}  // namespace

COMPONENT(Popup_BattleReward) { FIELD(img); }

void Popup_BattleReward::setReward(int value) { img->setSprite(thumbnailPath(value)); }

COMPONENT(Popup_BattlePopup) {
  FIELD(Title);
  FIELD(Contribution);
  FIELD(level);
  FIELD(Cost);
  FIELD(Ground);
  FIELD(Frame);
  FIELD(jewel);
  FIELD(RewardTrans);
  FIELD(Left);
  FIELD(Right);
  FIELD(button);
  FIELD(button2);
  FIELD(teammates);
  FIELD(battleskip);
  HANDLER(Rightbtn);
  HANDLER(Leftbtn);
  HANDLER(TeammateCheck);
  HANDLER(StartBattle);
  HANDLER(SkipButton);
  CALLBACK(recvData);
}

void Popup_BattlePopup::setBattelPopup(int area) {
  stagearea = area;
  // An area without a row keeps the range 0 to 0, so both arrows are hidden and stepLevel() goes
  // nowhere.
  stageLevel = minlevel = maxlevel = 0;
  if (const AreaRow* row = mapRowOf(*userData, area)) {
    minlevel = row->lv_min;
    maxlevel = row->lv_max;
    stageLevel = furthestLevel(*userData, *row);
    setUiText(Title, row->name_area);
    Cost->setNumber(row->aether);
    showAreaPicture(*Ground, row->img_area);
  } else {
    Cost->setText("");
    showAreaPicture(*Ground, 0);
  }
  showContribution();
  // The picker is filled and set before showLevel(), whose TeammateCheck() asks whether it is
  // ready.
  teammates->fill();
  teammates->pick(userData->Get_Favorites_character_Number());
  showLevel();
  setActive(true);
}

void Popup_BattlePopup::showContribution() {
  const int clears = userData->getBattleClearCount(stagearea);
  Contribution->setText(clears < 1 ? "" : fmt::format("{} {}", uiText(kContributionText), clears));
  const auto* medal = contributionMedal(*userData, stagearea, clears);
  // No medal counts as picture 0, which hides the frame and jewel of the area before.
  showAreaPicture(*Frame, medal ? medal->frame : 0);
  showAreaPicture(*jewel, medal ? medal->jewel : 0);
  if (medal) logDebug("ClearCount = {}, jewel = {}, Frame = {}", clears, medal->jewel, medal->frame);
}

void Popup_BattlePopup::stepLevel(int step) {
  // With levels 1 to 10, a step of 1 from 10 would give 11 and is dropped without a sound.
  if (stageLevel + step < minlevel || stageLevel + step > maxlevel) return;
  soundManager->SFXChange(kButtonSound);
  stageLevel += step;
  showLevel();
}

void Popup_BattlePopup::showLevel() {
  level->setText(fmt::format("LEVEL {}", stageLevel));
  Left->setActive(stageLevel > minlevel);
  Right->setActive(stageLevel < maxlevel);
  rewardCheck();
  TeammateCheck();
}

void Popup_BattlePopup::rewardCheck() {
  // Otherwise the icons of the last level would stay beside the new ones.
  RewardTrans->destroyChildren();
  for (const auto& row : userData->tB_MAP_REWARDC.TB_MAP_REWARD) {
    if (row.stage != stagearea || row.level != stageLevel) continue;
    for (int icon : {row.icon1, row.icon2, row.icon3, row.icon4, row.icon5, row.icon6, row.icon7, row.icon8,
                     row.icon9, row.icon10}) {
      // 0 marks an empty place among the ten.
      if (icon == 0) continue;
      instantiate<Popup_BattleReward>("PatchRes/PreFabs/PreFab_BattlePopupReward", *RewardTrans)
          ->setReward(icon);
    }
  }
}

bool Popup_BattlePopup::EtherCheck() {
  return showWhetherMet(*Cost, userData->Get_ethir() >= kAetherToFight, kWhite);
}

bool Popup_BattlePopup::LevelCheck() {
  return showWhetherMet(*level, isLevelOpen(*userData, stageLevel), kBlack);
}

void Popup_BattlePopup::TeammateCheck() {
  // Both checks run before the &&, so that each marks its own text; inside it, a lack of aether
  // would leave the mark on the level out of date.
  const bool affordable = EtherCheck(), open = LevelCheck();
  button->interactable = button2->interactable = affordable && open && teammates->ready();
}

void Popup_BattlePopup::StartBattle() {
  // Before the server is asked, so that no aether is paid for it.
  if (!canBeFought(*userData, stagearea, stageLevel)) return raiseRefusalAlert();

  lodingCanvas->raise();
  Left->setActive(false);
  Right->setActive(false);
  // Level and teammate must not change until the answer, as handOver() reads them again.
  button->interactable = button2->interactable = false;
  teammates->setInteractable(false);

  const int character = teammates->character();
  userData->set_CharBeforelevel(character);
  logDebug("Battle Char = {}", character);
  send(Message::CUserMapPlay{.map_idx = stagearea, .level = stageLevel, .character_idx = character}, *this,
       "recvData");
}

void Popup_BattlePopup::recvData(const Request::CReqUserMapPlay& data) {
  if (!alive()) return;
  if (refused(data)) {
    lodingCanvas->Func_Off();
    teammates->setInteractable(true);
    // Brings back the arrows and buttons that StartBattle() switched off, as far as they apply.
    return showLevel();
  }
  userData->copyStatus(data.userinfo);
  handOver();
}

/// To the battle's introduction, by way of the level's story if it has one.
void Popup_BattlePopup::handOver() {
  // Takes the choice out of the picker, which is left with nobody.
  const int slot = std::exchange(teammates->stageChar, TeammatePicker::kNobody);
  logDebug("stagearea : {}, stageLevel : {}", stagearea, stageLevel);
  canvas_Mission->Explains->setData(stagearea, stageLevel);
  frame->Exitthis();

  const auto* story = firstMatch(userData->tB_MAP_STORYC.TB_MAP_STORY, [this](auto& row) {
    return row.stage == stagearea && row.level == stageLevel && row.story != 0;
  });
  if (story) {
    // The story is given area, level and slot, so that the battle can follow it.
    sceneData->Load_StoryMode(story->story, SceneData::kBeforeBattle, stagearea, stageLevel, slot);
    canvas_Mission->setActive(false);
  } else {
    mainCanvas->Set_MainCanvas(false, kModeBattle);
    canvas_Mission->setBattleMode(stagearea, stageLevel, slot);
    canvas_Mission->onExplain();
  }
}

void Popup_BattlePopup::SkipButton() {
  setActive(false);
  battleskip->setData(stagearea, stageLevel, teammates->character());
}

}  // namespace game
