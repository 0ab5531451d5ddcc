#pragma once

#include "core/game.h"
#include "missions/battle/battle_rules.h"
#include "missions/battle/motions.h"

namespace game {

namespace Request {
struct CReqUserMapPlay;
}

class BattleReady;
class LodingCanvasSc;
class PopupManager;
class PreFab_BattleCard;
class SceneData;
class SoundManager;
class UserData;

/// The card battle: one teammate and a hand of cards against the monster of a stage.
///
/// While the monster's gauge fills, the player plays cards; when it is full, the monster strikes.
class BattleMode : public Component {
 public:
  // From the set-up to the reset (battle.cpp).

  /// Sets up a stage that `canBeFought`, without showing it. `charnum` is the teammate's slot.
  void setBattleMode(int stagearea, int stagelevel, int charnum);
  /// Shows the battle behind its ready presentation, which calls the next two.
  void ReadyBattleScene();
  void backGroundsetting();
  void BattleStart();
  void resetBattleMode();
  /// Fights the same stage again.
  void Re();
  void recvBattle(const Request::CReqUserMapPlay& data);
  /// Takes back the mark that a win left on the level, when the server does not accept that win.
  void revokeClear();

  void PopupExit();
  void ExitCancel();
  void QuickExit();
  void Onautomode();

  // The turns (battle_turns.cpp).

  /// Applies a card whose flash has ended.
  void UsedCard(int type, float Value, int Slot);
  /// Locks the hand, once one of its cards is chosen.
  void UsedCard2();
  /// Lands the monster's attack.
  void Dameged();
  /// A question stands over the battle; all of it, the cards and their blows too, waits for the answer.
  bool held();

  // The monster's side.
  Ref<Image> MonsterImg;
  Ref<Image> Monstereffect;  ///< A ghost of the picture, for its attack and its defeat.
  Ref<Image> MonsterHp, MonsterTurn, MonsterTurnBase;
  Ref<Text> MonsterTxt;
  Ref<Object> shield, monsterTrans;
  Ref<Image> TextBar;
  Ref<Text> TextbarText;

  // The player's side.
  Ref<Image> Charimg, UserHp;
  Ref<Image> Star, weekday;
  Ref<Text> Power, Hptxt;
  Ref<Object> Card1, Card2, Card3, UserTrans;
  Ref<ParticleSystem> particle, particle2;  ///< Of a heal; of the auto mode.
  Ref<Image> AutoImg;
  Ref<Text> AutoTxt;

  Ref<Object> Battle, exitPop, blackPop;
  Ref<BattleReady> Ready;

  int Stagearea = 0, Stagelevel = 0, Charnum = 0;
  int userHp = 0, userHpMax = 0, userDmg = 0;
  int monsterHp = 0;
  MonsterStats monster;
  std::vector<UserCard> List_UserCard;
  bool automode = false;       ///< Kept from one battle to the next.
  bool BattleMondeOn = false;  ///< The turns run; not so before the start, after the end, or in a pause.
  bool UserTurn = false;       ///< The gauge fills, and the hand takes taps.

 private:
  static constexpr Color kGhostColor = rgb(255, 255, 255, 120);

  void setUpMonster();
  void setUpParty();
  void showUserHp();
  void showAutoMode();
  void showExitQuestion(bool asked);
  void restGhost();

  void onFrame() override;
  void holdStill(bool still);
  void stepDefeat();
  void stepTextBar();
  void stepDealing();
  void stepGauge();
  void deal();
  void withdrawHand();
  void heal(int amount);
  void atkEffect();
  /// Rolls the monster's damage, shows it and takes it off the player.
  void Damegenumber();
  void showNumber(int number, int kind, Object& place);
  void endTurns();
  void lose();

  Found<SceneData> sceneData{"SceneData"};
  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<SoundManager> soundManager{"SoundManager"};
  Found<LodingCanvasSc> lodingCanvasSc{"SceneLodingCanvas"};

  int monsterText = 0;
  std::string atksound, BgmSave;
  std::vector<Ref<PreFab_BattleCard>> hand_;
  float userOutputHp = 0, monsterOutputHp = 0;  ///< As the bars show them.
  float Timer = 0;                              ///< Of the monster's gauge.
  float Timer2 = 0;                             ///< Towards the next deal.
  float Timer3 = 0;                             ///< Of the text bar's cycle.
  bool ReadyBattle = false;
  bool CreateChild = false;  ///< A deal is due.
  bool NotingCard = false;   ///< The hand is empty, and the next deal is being waited for.
  bool onMonsteratk = false, monsterDown = false;
  bool outputText = false;  ///< The text bar has its line for this cycle.
  Shake dameged{-260, -250, -256.5f}, enemydameged{-3, 3, 0};
  bool still_ = false;  ///< Held by a question.
  std::vector<Ref<Animator>> stoppedAnimations_;
  std::vector<Ref<ParticleSystem>> stoppedSparks_;
  bool decided_ = false;  ///< The battle has its one outcome.
  bool clearedBefore_ = false;
};

}  // namespace game
