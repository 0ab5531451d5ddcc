/*
 * Fills the month's login board from the server's list and stamps the days that have been taken.
 * Today's cell is remembered apart, because its stamp stays hidden until the claim's answer
 * reaches showTodaysStamp. The background is loaded by OnDaily and dropped by Clicked, so OnDaily
 * has to come before the board is shown.
 */
#include "market/daily/daily_board.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/sound_manager.h"
#include "market/daily/stamp.h"

namespace game {
namespace {

constexpr int kTextDailyRewards = 900000010;
constexpr Vec2 kRaisedStamp{2};

}  // namespace

COMPONENT(PreFab_Daily) {
  FIELD(Rewardimg);
  FIELD(DayTxt);
  FIELD(GetImage);
  FIELD(geticon);
}

void PreFab_Daily::setDate(int day, const std::string& img, bool get, bool Anim) {
  Rewardimg->setSprite("PatchRes/Daily/" + img);
  DayTxt->setNumber(day);
  GetImage->setActive(get || Anim);
  OnAnim = Anim;
  // Starting at twice its size and shrinking by 5 a second, the stamp lands after about 0.2
  // seconds.
  if (Anim) geticon->object().scale = kRaisedStamp;
}

void PreFab_Daily::onFrame() {
  if (OnAnim) OnAnim = lowerStamp(geticon->object());
}

COMPONENT(Daily) {
  FIELD(Title);
  FIELD(Back);
  FIELD(DailyBox);
  HANDLER(Clicked);
}

void Daily::setDailyData(const Request::CReqDailyList& Dailydata) {
  const auto& rewards = Dailydata.daily_reward;
  const int taken = Dailydata.last_reward_number;
  Title->setText(fmt::format("{}月 {}", userData->Get_Mon(), uiText(kTextDailyRewards)));
  logDebug("DailyReward Last : {}", taken);
  logDebug("{}", rewards.size());

  for (int i = 0; i < std::ssize(rewards); ++i) {
    // A day that has its cell keeps it unchanged, so a repeated list makes no duplicates.
    if (std::ranges::count(List_Daily, rewards[i].number, &DailyData::number) > 0) continue;
    // With last_reward_number 3, indexes 0 to 2 are stamped and index 3, shown as day 4, is today.
    const bool isToday = Dailydata.can_reward && i == taken;
    const auto cell = instantiate<PreFab_Daily>("PatchRes/PreFabs/PreFab_Daily", *DailyBox);
    cell->setDate(i + 1, std::to_string(rewards[i].id), i < taken, isToday);
    if (isToday) today_ = cell;
    List_Daily.push_back({rewards[i].number});
  }
  showTodaysStamp(false);
}

void Daily::showTodaysStamp(bool granted) {
  if (today_) today_->GetImage->setActive(granted);
}

void Daily::OnDaily() {
  Back->setSprite("PatchRes/Daily/Contaner");
  releaseUnusedResources();
}

void Daily::Clicked() {
  sound->SFXChange(kButtonSound);
  setActive(false);
  Back->sprite = nullptr;
  popupManager->endLoginBoards();
  releaseUnusedResources();
}

void Daily::ClearList() {
  DailyBox->destroyChildren();
  List_Daily.clear();
}

}  // namespace game
