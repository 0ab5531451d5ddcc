/*
 * Runs an invasion from the opening line to the closed result. Set_MonsterInvations() sets up the
 * fight and GameOn, after which onFrame() moves the clock, both comment bars, the background and
 * the pictures. Taking the last hit point in MonsterEffect(), or a Timer below zero, leads to
 * endFight(); the closing fade then either asks the server for the reward or shows the escape.
 * Each of these ends, a refusal included, goes through clearGameData(), while the result panel
 * stays until clicked().
 */
#include "missions/invasion/invasion_popup.h"

#include "core/data/level_up_queue.h"
#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/popup_hub.h"
#include "core/shell/sound_manager.h"
#include "lobby/lobby_screen.h"
#include "missions/battle/hit_effects.h"
#include "missions/battle/motions.h"
#include "missions/invasion/comment_bar.h"
#include "missions/invasion/invasion_clock.h"
#include "missions/thanks_panel.h"

namespace game {
namespace {

constexpr int kTextBeaten = 11208, kTextEscaped = 11219;
/// The result keeps its own portrait, and no teammate speaks.
constexpr int kNoSpeaker = 0;

/// The sounds of `Ef1` to `Ef3`.
constexpr std::array kHitSounds{"se_blunt", "sfx_magic3", "se_sword"};
constexpr Color kGhostColor{1, 1, 1, 0.3f};

// Per second.
constexpr float kHitShrink = 0.2f, kHitGrowth = 5, kHitFade = 2.5f;
constexpr float kClosingGrowth = 2, kClosingFade = 1;

// Without a date the callers keep the time they have.
std::optional<DateTime> dateOf(const Request::CReqServerTime& time) {
  if (time.RESULT != 0) return std::nullopt;
  return makeDateTime(time.year, time.month, time.day, time.hour, time.minute, time.second);
}

}  // namespace

COMPONENT(Popup_MonsterInvation) {
  FIELD(Monsterimg);
  FIELD(Effectimg);
  FIELD(BackGround);
  FIELD(favimg);
  FIELD(UnderBar);
  FIELD(MonsterHp);
  FIELD(Ef1);
  FIELD(Ef2);
  FIELD(Ef3);
  FIELD(MonsterName);
  FIELD(MonsterLevel);
  FIELD(Timerimg);
  FIELD(button);
  FIELD(Rewardobj);
  FIELD(rays);
  FIELD(noReward);
  FIELD(ok);
  FIELD(Testing);
  HANDLER(MonsterEffect);
  HANDLER(clicked);
  CALLBACK(recvTime);
  CALLBACK(CheckRecvTime);
  CALLBACK(recvRewardData);
}

void Popup_MonsterInvation::Set_MonsterInvations(int monsterNumber, int monsterName, int monsterLevel,
                                                 int monsterHp, const std::string& /*sfx*/, int /*reward*/,
                                                 int remaintime) {
  sound->BgChange("bgm7");
  setUiText(MonsterName, monsterName);
  MonsterLevel->setText(fmt::format("LV.{}", monsterLevel));
  Timer = startTimertime = static_cast<float>(remaintime);
  TimerFunc();
  Monsterimg->setSprite(actorPath(monsterNumber));
  Effectimg->sprite = Monsterimg->sprite;
  MonsterHp->setMaxValue(static_cast<float>(monsterHp));
  MonsterHp->setValue(MonsterHp->maxValue());
  GameOn = TimerCheck = true;
  Last = false;
  favcharbarOn(kOpening);
  button->setActive(true);
  // Serves until the server answers, and remains if that fails; CheckRecvTime() counts from it.
  starttime = userData->serverDate();
  sendInBackground(Message::CServerTime{}, *this, "recvTime");
}

void Popup_MonsterInvation::recvTime(const Request::CReqServerTime& data) {
  if (const auto now = dateOf(data)) starttime = now;
}

// No frames pass while the game is in the background, so the server is asked how much time has.
void Popup_MonsterInvation::onPause(bool paused) {
  if (!paused) sendInBackground(Message::CServerTime{}, *this, "CheckRecvTime");
}

void Popup_MonsterInvation::CheckRecvTime(const Request::CReqServerTime& data) {
  const auto now = dateOf(data);
  if (!now || !starttime) return;
  const auto elapsed = (*now - *starttime).count();
  // Counted from the start rather than from the present Timer, so repeated resumes don't add up:
  // 300 s at the start and 45 s gone leave 255. A result below zero makes onFrame() end the fight,
  // unless Last is already set.
  Timer = startTimertime - static_cast<float>(elapsed);
  logDebug(
      "NowTime = {0}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}, difTime = {6}, difsecond = {7}total Time(s) = {8}",
      data.year, data.month, data.day, data.hour, data.minute, data.second,
      countdownText(static_cast<float>(elapsed)), elapsed, Timer);
}

// With 3 hit points, two taps play a hit and the third ends the fight without one. A tap during a
// hit takes nothing.
void Popup_MonsterInvation::MonsterEffect() {
  if (Effect) return;
  MonsterHp->setValue(MonsterHp->value() - 1);
  if (MonsterHp->value() > 0) {
    Effect = true;
    return;
  }
  TimerCheck = false;
  endFight(kBeaten);
  UnderBar->slideOut();
}

// Last keeps onFrame() from ending the fight again, as Timer stays below zero after a time-out;
// GameclearOn starts the closing fade.
void Popup_MonsterInvation::endFight(Moment moment) {
  Last = GameclearOn = true;
  button->setActive(false);
  favcharbarOn(moment);
}

/// Slides in a bar with a line for the moment, if the table has one.
void Popup_MonsterInvation::favcharbarOn(Moment moment) { comment(*favimg, moment); }
void Popup_MonsterInvation::UnderBarON() { comment(*UnderBar, kHit); }

void Popup_MonsterInvation::comment(CharMessgeBox& bar, Moment moment) {
  const int favourite = characterInSlot(userData->Get_Favorites_character_Number());
  // Hit lines may come from any character, the others from the favourite alone. `kind` is compared
  // with the number of the Moment, so the order of that enum must match the table.
  const auto List_res = allMatches(userData->tB_MONSTER_RESPONDC.TB_MONSTER_RESPOND, [=](const resData& row) {
    return row.kind == moment && (moment == kHit || row.character == favourite);
  });
  if (List_res.empty()) return;

  // The closing lines are only spoken: their balloon keeps the opening words.
  const bool written = moment == kOpening || moment == kHit;
  // The list holds pointers to rows, and randomPick() points into the list, hence the two stars.
  const resData& line = written ? **randomPick(List_res) : *List_res.front();
  if (written) bar.SetBox(line.comment, line.ballon);
  logDebug("!!cha_cutin = {}", line.cha_cutin);
  bar.object().get<Image>()->setSprite(artworkPath(line.cha_cutin));
  sound->CharChange(line.voice);
  bar.slideIn();
}

void Popup_MonsterInvation::onFrame() {
  if (std::exchange(Testing, false)) onPause(false);
  if (!GameOn) return;
  if (TimerCheck) {
    Timer -= deltaTime();
    TimerFunc();
  }
  if (Timer < 0 && !Last) endFight(kTimeOut);
  // May run clearGameData() within this frame; the bars are then away and Effect is off, so the
  // steps below leave them alone.
  if (GameclearOn) stepClosingFade();
  favimg->step(timer);
  UnderBar->step(timer);
  stepBackground();
  for (const Ref<Animator>& effect : {Ef1, Ef2, Ef3}) {
    if (Hitanimation::isSpent(*effect)) effect->setActive(false);
  }
  if (Effect) stepHit();
}

void Popup_MonsterInvation::TimerFunc() {
  const int secondsLeft = static_cast<int>(Timer);
  // Redraws when the whole second changes. A Timer of 125.7 gives 125, which reads 02:05; negative
  // seconds are not drawn.
  if (std::exchange(OnOutputTimer, secondsLeft) == secondsLeft || secondsLeft < 0) return;
  const auto [digits, urgent] = clockFace(secondsLeft);
  for (std::size_t place = 0; place < digits.size(); ++place) {
    Timerimg[place]->setSprite(digitPicture(digits[place], urgent ? DigitColor::kRed : DigitColor::kCream));
  }
  Timerimg.back()->setSprite(urgent ? "PatchRes/Ui/Number/time_r" : "PatchRes/Ui/Number/time_w");
}

// Opacity swings between 0 and 1 at one per second, passing either end by no more than a frame's
// step before bgtrig turns it round.
void Popup_MonsterInvation::stepBackground() {
  float& opacity = BackGround->color.a;
  opacity += bgtrig ? deltaTime() : -deltaTime();
  bgtrig = bgtrig ? opacity <= 1 : opacity < 0;
}

void Popup_MonsterInvation::stepHit() {
  // A cheer waits for both bars to be away, so it doesn't start during the favourite's line.
  if (favimg->away() && UnderBar->away()) UnderBarON();
  // The first frame of a hit sets effon and picks the effect; one choice indexes both arrays, so 1
  // gives Ef2 with sfx_magic3.
  if (!std::exchange(effon, true)) {
    const int choice = randomInt(0, kHitSounds.size());
    std::array{Ef1, Ef2, Ef3}[choice]->setActive(true);
    sound->SFXChange(kHitSounds[choice]);
  }
  Monsterimg->object().scale -= kHitShrink * deltaTime();
  // The ghost starts at opacity 0.3 and loses 2.5 a second, so a hit lasts about 0.12 s.
  if (swellAndFade(*Effectimg, Vec2{kHitGrowth}, kHitFade)) restPictures();
}

void Popup_MonsterInvation::restPictures() {
  Effect = effon = false;
  Monsterimg->object().scale = Effectimg->object().scale = Vec2{1};
  Effectimg->color = kGhostColor;
}

void Popup_MonsterInvation::stepClosingFade() {
  swellAndFade(*Effectimg, Vec2{kClosingGrowth}, kClosingFade);
  // The monster's own fade decides the end; the ghost's result is not looked at.
  if (!swellAndFade(*Monsterimg, Vec2{0}, kClosingFade)) return;
  // Cleared before the request, which is thus sent once, though onFrame() goes on until the
  // answer.
  GameclearOn = false;
  // Hit points left over mean that time ran out.
  if (MonsterHp->value() > 0) return showEscape();
  logDebug("RemainTime : {}", Timer);
  send(Message::CUserRewardMonsterInvasion{}, *this, "recvRewardData");
}

void Popup_MonsterInvation::recvRewardData(const Request::CReqUserRewardMonsterInvasion& data) {
  if (!alive()) return;
  if (data.RESULT != 0) {
    popupManager->Func_Alt(uiText(kTextRewardRefused), kAlertRelogin);
    return clearGameData();
  }
  userData->copyStatus(data.userinfo, {.skipTickets = true});
  for (const auto& character : data.character) userData->copyAmity(character);
  // Queued here and shown by clicked(), once the result is gone.
  queueLevelUps(data);
  Rewardobj->fill(kNoSpeaker, Occasion::kVictory, data.reward, Merge::kAlike);
  dressResult(true);
  Rewardobj->reveal();
  clearGameData();
}

void Popup_MonsterInvation::showEscape() {
  dressResult(false);
  sound->SFXChange(kFanfare);
  Rewardobj->setActive(true);
  clearGameData();
}

void Popup_MonsterInvation::dressResult(bool beaten) {
  setUiText(Rewardobj->ValueTxt, beaten ? kTextBeaten : kTextEscaped);
  setUiText(ok, kTextOk);
  rays->setActive(beaten);
  noReward->setActive(!beaten);
}

void Popup_MonsterInvation::clearGameData() {
  mainCanvas->Set_MainCanvas(true, kModeInvasion);
  setActive(false);
  GameOn = Last = false;
  // The closing fade has left the monster transparent, so the next one would not be seen.
  Monsterimg->color = kWhite;
  restPictures();
  Monsterimg->sprite = Effectimg->sprite = {};
  for (const Ref<Image>& place : Timerimg) place->sprite = {};
  // A comment that is still held would cut the next invasion's opening line short.
  timer = 0;
  for (const Ref<CharMessgeBox>& bar : {favimg, UnderBar}) {
    bar->putAway();
    bar->object().get<Image>()->sprite = {};
  }
}

void Popup_MonsterInvation::clicked() {
  Rewardobj->dismiss();
  userData->setMonsterInvasionState(0);
  popupManager->showNextLevelUp();
  sound->BgChange(kLobbyMusic);
  mainCanvas->OnLobby = true;
  popupManager->PopupOFF();
  mainCanvas->BgChangeCheck();
  releaseUnusedResources();
}

}  // namespace game
