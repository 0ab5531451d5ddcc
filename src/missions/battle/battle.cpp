/*
 * Prepares a battle, starts it through the server and clears it away again. setBattleMode draws a
 * monster and builds the party from the user data, Re does so and then asks the server, and an
 * accepted reply brings up the battle view. BattleStart then sets the flags that let the fight
 * run. Stage, level and character are kept in the object, so a replay needs no arguments. The exit
 * question pauses the fight through BattleMondeOn.
 */
#include "missions/battle/battle.h"

#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/scene_data.h"
#include "core/shell/sound_manager.h"
#include "lobby/weekday_star.h"
#include "missions/battle/battle_ready.h"
#include "missions/battle/party.h"

namespace game {
namespace {

constexpr int kTextAutoOn = 50004, kTextAutoOff = 50005;
constexpr int kTeammatePictureOffset = 1100;
constexpr Vec2 kMonsterScale{0.8f};

}  // namespace

COMPONENT(BattleMode) {
  FIELD(MonsterImg);
  FIELD(Monstereffect);
  FIELD(MonsterHp);
  FIELD(MonsterTurn);
  FIELD(MonsterTurnBase);
  FIELD(MonsterTxt);
  FIELD(shield);
  FIELD(monsterTrans);
  FIELD(TextBar);
  FIELD(TextbarText);
  FIELD(Charimg);
  FIELD(UserHp);
  FIELD(Star);
  FIELD(weekday);
  FIELD(Power);
  FIELD(Hptxt);
  FIELD(Card1);
  FIELD(Card2);
  FIELD(Card3);
  FIELD(UserTrans);
  FIELD(particle);
  FIELD(particle2);
  FIELD(AutoImg);
  FIELD(AutoTxt);
  FIELD(Battle);
  FIELD(exitPop);
  FIELD(blackPop);
  FIELD(Ready);
  HANDLER(PopupExit);
  HANDLER(ExitCancel);
  HANDLER(QuickExit);
  HANDLER(Onautomode);
  HANDLER(Dameged);
  CALLBACK(recvBattle);
}

void BattleMode::setBattleMode(int stagearea, int stagelevel, int charnum) {
  Stagearea = stagearea;
  Stagelevel = stagelevel;
  Charnum = charnum;
  // setUpMonster dereferences the drawn monster and its stats without a check, so a stage that
  // lacks them has to stop here.
  if (!canBeFought(*userData, Stagearea, Stagelevel)) {
    return logError("Area {} has no monster for level {}", Stagearea, Stagelevel);
  }
  decided_ = false;
  // Read before the fight can change it, so that revokeClear can put the old value back.
  clearedBefore_ = userData->getBattleChapLevelOpen(Stagelevel);
  particle->stop();
  showWeekdayStar(*Star, userData->Get_Week());
  setUpMonster();
  setUpParty();
  showAutoMode();
}

void BattleMode::setUpMonster() {
  const auto List_Monster = monstersOf(*userData, Stagearea);
  // Drawn afresh on each setup, so a replay of the same stage may bring another monster. Its
  // looks, sound and music come from this row, its strength from the stage's stats.
  const BattleMonsterData& drawn = **randomPick(List_Monster);
  for (const Ref<Image>& picture : {MonsterImg, Monstereffect}) {
    picture->setSprite(actorPath(drawn.img));
    picture->setNativeSize();
  }
  restGhost();
  setUiText(MonsterTxt, drawn.name);
  monsterText = drawn.text;
  atksound = drawn.sound;
  BgmSave = drawn.bgm;

  monster = *statsOf(*userData, Stagearea, Stagelevel);
  monsterHp = monster.hp_max;
  monsterOutputHp = static_cast<float>(monsterHp);
  shield->setActive(monster.def != 0);
  MonsterHp->setFillAmount(1);
  MonsterTurn->setFillAmount(0);
}

void BattleMode::setUpParty() {
  const Party party = partyOf(*userData, Charnum);
  // A slot without a character gives 0 and leaves portrait and weekday mark untouched. Portraits
  // are numbered by an offset: id 3 loads picture 1103.
  if (const int id = characterInSlot(Charnum)) {
    Charimg->setSprite(fmt::format("PatchRes/Ui/UI_Episode/{}", id + kTeammatePictureOffset));
    weekday->setActive(isBonusDay(Charnum, party.weekday));
  }
  List_UserCard = party.cards;
  // Power and hit points are worked out once here from the party, and both bars begin full.
  userDmg = powerOf(party);
  Power->setNumber(userDmg);
  userHp = userHpMax = hitPointsOf(party);
  userOutputHp = static_cast<float>(userHp);
  UserHp->setFillAmount(1);
  showUserHp();
}

void BattleMode::showUserHp() { Hptxt->setText(fmt::format("{} / {}", userHp, userHpMax)); }

void BattleMode::restGhost() {
  Monstereffect->object().scale = Vec2{1};
  Monstereffect->color = kGhostColor;
}

// Starts the music that setUpMonster noted, so a monster has to be set up first.
void BattleMode::ReadyBattleScene() {
  soundManager->BgChange(BgmSave);
  Battle->setActive(true);
  automode ? particle2->play() : particle2->stop();
  ReadyBattle = true;
}

void BattleMode::backGroundsetting() {
  if (const auto* place = mapRowOf(*userData, Stagearea)) sceneData->setBackground(place->bg);
}

void BattleMode::BattleStart() {
  BattleMondeOn = UserTurn = CreateChild = true;
  MonsterTurnBase->setActive(true);
}

// Clears what one fight leaves behind, so that the next starts from rest. Animations are stopped,
// timers zeroed and the ready view comes back in place of the battle. Stage, level, character and
// auto mode survive; decided_ is reset by setBattleMode instead.
void BattleMode::resetBattleMode() {
  showExitQuestion(false);
  restGhost();
  MonsterImg->object().scale = kMonsterScale;
  dameged.stop(*Charimg);
  enemydameged.stop(*MonsterImg);
  TextBar->object().scale.y = 0;
  Timer = Timer2 = Timer3 = 0;
  CreateChild = NotingCard = monsterDown = outputText = onMonsteratk = false;
  List_UserCard.clear();
  Ready->setActive(true);
  Battle->setActive(false);
  releaseUnusedResources();
}

// The fight is set up before the request goes out, so recvBattle has just to reveal it.
void BattleMode::Re() {
  setBattleMode(Stagearea, Stagelevel, Charnum);
  const int id = characterInSlot(Charnum);
  logDebug("Battle Char = {}", id);
  send(Message::CUserMapPlay{.map_idx = Stagearea, .level = Stagelevel, .character_idx = id}, *this,
       "recvBattle");
}

void BattleMode::recvBattle(const Request::CReqUserMapPlay& data) {
  // A refusal leads back to the mission battle scene, provided this screen still exists.
  if (refused(data)) {
    if (alive()) sceneData->Load_Mission_Battle();
    return;
  }
  // The account's new status is taken even if the screen has gone meanwhile; the steps after the
  // check need the scene.
  userData->copyStatus(data.userinfo);
  if (!alive()) return;
  lodingCanvasSc->Func_LoadScene();
  ReadyBattleScene();
}

void BattleMode::revokeClear() { userData->setBattleChapLevelOpen(Stagelevel, clearedBefore_); }

void BattleMode::PopupExit() {
  // Once the fight is decided the question can no longer be opened, so it cannot turn a finished
  // fight into a lost one.
  if (decided_) return;
  soundManager->SFXChange(kMenuSound);
  BattleMondeOn = false;
  showExitQuestion(true);
}

void BattleMode::ExitCancel() {
  soundManager->SFXChange(kMenuSound);
  // The fight resumes unless it was decided, in which case it stays stopped.
  BattleMondeOn = !decided_;
  showExitQuestion(false);
}

// Leaving early takes the same path as a defeat.
void BattleMode::QuickExit() {
  soundManager->SFXChange(kMenuSound);
  lose();
}

void BattleMode::showExitQuestion(bool asked) {
  exitPop->setActive(asked);
  blackPop->setActive(asked);
}

// The setting is not tied to one fight: resetBattleMode leaves it, and setBattleMode shows it
// again.
void BattleMode::Onautomode() {
  automode = !automode;
  logDebug("AutoMode : {}", automode ? "on" : "false");
  automode ? particle2->play() : particle2->stop();
  showAutoMode();
}

void BattleMode::showAutoMode() {
  setUiText(AutoTxt, automode ? kTextAutoOn : kTextAutoOff);
  AutoImg->setSprite(automode ? "PatchRes/Ui/UI_Episode/btn_mission2" : "PatchRes/Ui/UI_Episode/btn_mission");
}

}  // namespace game
