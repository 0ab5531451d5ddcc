// What the lobby does as time passes: its frame step, its poll, day and night, and invasions.

#include "core/data/picture_paths.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/popup_hub.h"
#include "core/shell/rewards/turning_rays.h"
#include "core/shell/sound_manager.h"
#include "lobby/lobby_screen.h"
#include "lobby/weekday_star.h"

namespace game {
namespace {

// Seconds between two polls. Timer adds up only while OnLobby holds, so time spent away from the
// lobby does not count.
constexpr float kPollInterval = 100;
/// The wait for the first aether step after the aether has been full.
constexpr float kFirstAetherStep = 11;
constexpr float kHaloTurnRate = 100, kHintRiseRate = 20;

constexpr int kDawn = 6, kDusk = 18;

constexpr int kNoInvasion = 0, kInvasionRunning = 1;
constexpr int kFirstInvadedLevel = 2;
constexpr int kTestInvasionSeconds = 15000;

}  // namespace

void MainCanvasSc::onFrame() {
  stepDebugTriggers();
  stepInterfaceFade();
  stepPoll();
  stepAether();
  stepBackgroundFade();
  turn(*RotateSprite1, kHaloTurnRate);
  stepStarHint();
}

// Each switch is cleared as it is read, so setting one runs its action once and not in every
// frame.
void MainCanvasSc::stepDebugTriggers() {
  if (std::exchange(TestNight, false)) BgChangeCheck();
  if (std::exchange(Test, false)) refreshamity();
  if (std::exchange(floatingtest, false)) requestToServerFloating();
  if (std::exchange(Testing, false)) EnemyInvasions(kTestInvasionSeconds);
}

void MainCanvasSc::stepInterfaceFade() {
  if (!fading()) return;
  stepFade();
  UnderImg2->object().tint = UnderImg->object().tint;
  particle->setActive(!WantState);
  HideButs->setActive(WantState || NowState);
}

// After a poll Timer starts again from 0. The replies come back by name, to recvTime, FloatingData
// and recvMosterinvasion.
void MainCanvasSc::stepPoll() {
  if (OnLobby) Timer += deltaTime();
  if (Timer < kPollInterval) return;
  Timer = 0;
  sendInBackground(Message::CServerTime{}, *this, "recvTime");
  requestToServerFloating();
  InvasionCheck();
}

// Adds aether on the device while it is below its maximum, and shows the seconds left. The first
// frame at the maximum hides the counter and sets the timer to 11; later ones return at once
// because the counter is already off. The text cuts off fractions, so a wait of 11 first reads
// "10s".
void MainCanvasSc::stepAether() {
  const int aether = userData->Get_ethir(), most = userData->getmaxaether();
  if (aether >= most) {
    if (!costCheck->object().active()) return;
    costCheck->setActive(false);
    CheckTimer = kFirstAetherStep;
    return;
  }
  costCheck->setActive(true);
  CheckTimer -= deltaTime();
  costCheck->setText(fmt::format("{}s", static_cast<int>(CheckTimer)));
  if (CheckTimer >= 0) return;
  // The extra second makes up for the cut-off fraction: with a regeneration time of 60 the timer
  // starts at 61 and the text at "60s".
  CheckTimer = userData->getaetherRegentTime() + 1;
  // With 98 of 100 and a step of 5 the result is 100, not 103.
  userData->Set_ethir(std::min(aether + userData->getaetherRegentAmt(), most));
}

// The overlay loses 1 of alpha per second, so from full opacity the old picture is gone after
// about a second. EffChange then turns false and ends the step.
void MainCanvasSc::stepBackgroundFade() {
  if (!EffChange) return;
  GroundEff->color.a -= deltaTime();
  EffChange = GroundEff->color.a > 0;
  GroundEff->setActive(EffChange);
}

void MainCanvasSc::stepStarHint() {
  if (!OnStarExplain) return;
  float& height = StarExplain->object().position.y;
  height += kHintRiseRate * deltaTime();
  OnStarExplain = height < kHintEnd;
  StarExplain->setActive(OnStarExplain);
}

// The clock is stored first: SetToday reads the weekday from it, and it is kept even if the lobby
// has gone.
void MainCanvasSc::recvTime(const Request::CReqServerTime& data) {
  userData->copyClock(data);
  if (!alive()) return;
  // Day takes the new value while its old one is compared, so the star is set again only when the
  // day has changed.
  if (std::exchange(Day, userData->Get_Day()) != userData->Get_Day()) starChangeSc->SetToday();
  eventcheck();
}

void MainCanvasSc::eventcheck() { New3->setActive(userData->runningEvent() != nullptr); }

// Acts when the hour has moved by exactly one since the last check, to 6 or 18: 5 to 6 brings day,
// 17 to 18 night. A second check within the hour, or a jump such as 4 to 6, only updates
// CheckTime24.
void MainCanvasSc::BgChangeCheck() {
  if (!OnLobby) return;
  const int hour = userData->Get_Time();
  const int before = std::exchange(CheckTime24, hour);
  if (before != hour - 1 || (hour != kDawn && hour != kDusk)) return;

  logDebug("LobbyBackGroundChange!");
  if (userData->get_iBackGround() == 0) {
    // The overlay takes the outgoing picture at full opacity and hides the swap beneath it, until
    // stepBackgroundFade has faded it out.
    GroundEff->setSprite(backgroundPath(hour == kDawn ? kNightBackground : kDayBackground));
    GroundEff->color = kWhite;
  }
  GroundEff->setActive(true);
  BackGround->setSprite(backgroundPath(hour == kDawn ? kDayBackground : kNightBackground));
  EffChange = true;
  sound->SFXChange("sfx_templebell");
}

// Below level 2 the server is not asked, and day and night are checked directly. From level 2 on,
// recvMosterinvasion does that once a reply shows no running invasion.
void MainCanvasSc::InvasionCheck() {
  if (!OnLobby) return;
  if (userData->Get_UserLevel() < kFirstInvadedLevel) {
    BgChangeCheck();
  } else if (userData->getMonsterInvasionState() != kInvasionRunning) {
    sendInBackground(Message::CUserMonsterInvasion{}, *this, "recvMosterinvasion");
  }
}

void MainCanvasSc::recvMosterinvasion(const Request::CReqUserMonsterInvasion& data) {
  // The player has left meanwhile, or an earlier reply has begun the invasion. The next check asks again.
  if (!alive() || !OnLobby) return;
  for (const auto& invasion : data.usermonster) {
    userData->setMonsterInvasionState(invasion.state);
    logDebug("monsterinvastion state : {}", invasion.state);
    if (invasion.state == kInvasionRunning) return EnemyInvasions(invasion.remain);
  }
  BgChangeCheck();
}

void MainCanvasSc::EnemyInvasions(int remaintime) {
  using MonsterData = TB_MONSTER_INVASIONC::Array;
  const int level = userData->Get_UserLevel();
  const auto candidates = allMatches(userData->tB_MONSTER_INVASIONC.TB_MONSTER_INVASION,
                                     [level](const MonsterData& row) { return row.userlevel == level; });
  logDebug("aaaaa{}", candidates.size());
  if (candidates.empty()) {
    // A state left at "running" would stop the later checks, and day and night with them.
    userData->setMonsterInvasionState(kNoInvasion);
    return BgChangeCheck();
  }
  // Clearing OnLobby stops the poll timer and makes recvMosterinvasion drop later replies, so a
  // late one cannot open a second invasion.
  OnLobby = false;
  Set_MainCanvas(false, kModeInvasion);
  const MonsterData& monster = **randomPick(candidates);
  popupManager->Func_Monster_Invasions(monster.monster, monster.name, monster.monster_level, monster.hp,
                                       monster.sfx_appear, monster.reward, remaintime);
}

}  // namespace game
