/*
 * Runs the turns of a battle, frame by frame. onFrame eases the bars, works the text bar, deals
 * hands and fills the monster's gauge, which ends the player's turn and sets off the attack.
 * Played cards come in through UsedCard and the monster's blow through Dameged, and either can
 * bring the end. Both outcomes pass through endTurns, which sets decided_ so that later blows are
 * dropped.
 */
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/alert.h"
#include "core/shell/popup_hub.h"
#include "core/shell/sound_manager.h"
#include "missions/battle/battle.h"
#include "missions/battle/battle_ready.h"
#include "missions/battle/hand_card.h"
#include "missions/battle/hit_effects.h"

namespace game {
namespace {

struct Attack {
  int effect;
  std::string_view sound;
};

/// How each teammate strikes, by slot.
constexpr std::array<Attack, kSlotCount> kAttacks{{
    {2, "se_magic3"},
    {2, "se_bomb"},
    {1, "se_magic1"},
    {1, "se_blunt"},
    {2, "se_bomb"},
    {3, "se_sword"},
    {2, "se_magic3"},
    {3, "se_sword"},
    {1, "se_magic1"},
    {1, "se_sword"},
}};

constexpr float kBarLengthsPerSecond = 2;
constexpr float kRedealDelay = 2;
constexpr float kSecondsPerMillisecond = 0.001f;
constexpr float kTextBarOpens = 4, kTextBarCloses = 7, kTextBarSpeed = 2;

// The attack is a ghost that lunges out of the monster. In its defeat the ghost spreads and the body rises.
constexpr Vec2 kLungeGrowth{1, 0.8f};
constexpr float kLungeFade = 1;
constexpr Vec2 kGhostDefeatGrowth{0.7f, 0.1f}, kBodyDefeatGrowth{0.1f, 0.7f};
constexpr float kDefeatFade = 2;

int roll(int sides) { return randomInt(0, sides); }

void easeBar(Image& bar, float& shown, int hitPoints, int maximum) {
  const auto full = static_cast<float>(maximum);
  // The speed follows the maximum: a bar of 1500 moves 3000 points a second, so a loss of 300
  // shows within 0.1 seconds.
  shown = moveTowards(shown, static_cast<float>(hitPoints), full * kBarLengthsPerSecond * deltaTime());
  bar.setFillAmount(shown / full);
}

}  // namespace

bool BattleMode::held() { return exitPop->active() || popupManager->NoticeAltobj->shows(kQuitQuestion); }

void BattleMode::onFrame() {
  // Called before the return below, so that the frame in which the question goes away also sets
  // things moving again.
  holdStill(held());
  if (still_) return;
  // The flag is spent once. If a question stands, it stays set, and the presentation begins in the
  // first free frame.
  if (std::exchange(ReadyBattle, false)) Ready->Onthis();
  easeBar(*UserHp, userOutputHp, userHp, userHpMax);
  easeBar(*MonsterHp, monsterOutputHp, monsterHp, monster.hp_max);
  // This has to come before the next check, because endTurns has already cleared BattleMondeOn
  // when the monster goes down.
  if (monsterDown) stepDefeat();
  if (!BattleMondeOn) return;

  stepTextBar();
  stepDealing();
  // The blow lands when the ghost has finished its lunge, and the gauge then starts from empty.
  if (onMonsteratk && swellAndFade(*Monstereffect, kLungeGrowth, kLungeFade)) {
    onMonsteratk = false;
    restGhost();
    Dameged();
    Timer = 0;
  }
  dameged.step(*Charimg);
  enemydameged.step(*MonsterImg);
  if (UserTurn) stepGauge();
}

/// Stops the animations and sparks of the battle, its blows' included, or starts again those it stopped.
/// This runs before the steps of the objects below it, so they stop and go on in the same frame. The exit
/// question comes up in motion of its own.
void BattleMode::holdStill(bool still) {
  // Only a change goes further, so a long question does not collect the same things twice.
  if (std::exchange(still_, still) == still) return;
  if (!still) {
    for (const Ref<Animator>& animation : std::exchange(stoppedAnimations_, {})) {
      if (animation) animation->enabled = true;
    }
    for (const Ref<ParticleSystem>& sparks : std::exchange(stoppedSparks_, {})) {
      if (sparks) sparks->enabled = true;
    }
    return;
  }
  const auto stop = [this](const auto& self, const Object& place) -> void {
    if (&place == exitPop.get() || &place == blackPop.get()) return;
    // What was already disabled is not noted, and so is not switched on by mistake afterwards.
    if (auto* animation = place.find<Animator>(); animation && animation->enabled) {
      animation->enabled = false;
      stoppedAnimations_.emplace_back(*animation);
    }
    if (auto* sparks = place.find<ParticleSystem>(); sparks && sparks->enabled) {
      sparks->enabled = false;
      stoppedSparks_.emplace_back(*sparks);
    }
    for (const auto& child : place.childList()) self(self, *child);
  };
  stop(stop, object());
}

void BattleMode::stepDefeat() {
  swellAndFade(*Monstereffect, kGhostDefeatGrowth, kDefeatFade);
  // The body's fade decides when the defeat is over; the ghost's result is not looked at.
  if (!swellAndFade(*MonsterImg, kBodyDefeatGrowth, kDefeatFade)) return;
  monsterDown = false;
  // The win is marked before the server has heard of it. revokeClear takes the mark back if the
  // report is refused.
  userData->setBattleChapLevelOpen(Stagelevel, true);
  popupManager->Func_BattleEnd(true, monster.reward, *this, Charnum);
}

// One cycle lasts about 7.5 seconds: closed until 4, open by 4.5, closing from 7. A monster
// without lines starts the count again, so its texts are looked up once in 4 seconds, not in each
// frame.
void BattleMode::stepTextBar() {
  Timer3 += deltaTime();
  if (Timer3 < kTextBarOpens) return;
  const bool closing = Timer3 >= kTextBarCloses;
  if (!closing && !outputText) {
    const std::vector<int> List_Text = monsterLines(*userData, monsterText);
    const int* line = randomPick(List_Text);
    if (!line) {
      Timer3 = 0;
      return;
    }
    setUiText(TextbarText, *line);
    outputText = true;
  }
  float& height = TextBar->object().scale.y;
  height = moveTowards(height, closing ? 0 : 1, kTextBarSpeed * deltaTime());
  if (closing && height == 0) {
    Timer3 = 0;
    outputText = false;
  }
}

void BattleMode::stepDealing() {
  if (List_UserCard.empty()) return logDebug("Bug -> BattleMode : You Dont have any Card");
  // Read before the wait below can set it, so the new hand comes one frame after the delay has run
  // out.
  if (std::exchange(CreateChild, false)) deal();
  if (NotingCard && (Timer2 += deltaTime()) >= kRedealDelay) {
    CreateChild = true;
    NotingCard = false;
    Timer2 = 0;
  }
}

void BattleMode::deal() {
  const std::array places{Card1, Card2, Card3};
  hand_.clear();
  for (const int position : dealHand(static_cast<int>(List_UserCard.size()), roll)) {
    // The size of the hand before the card is added picks its place, and the size afterwards is
    // its number, from 1. A deck of two leaves Card3 empty.
    const auto card =
        instantiate<PreFab_BattleCard>("PatchRes/PreFabs/PreFab_BattleCard", *places[hand_.size()]);
    hand_.push_back(card);
    card->setCardData(List_UserCard[position].idx, *this, static_cast<int>(hand_.size()));
  }
}

void BattleMode::withdrawHand() {
  // The hand is emptied before its cards are dismissed, so a second call, as endTurns makes after
  // a winning card, finds nothing to do.
  for (const auto& card : std::exchange(hand_, {})) {
    card->Cardoff();
    card->DelCard();
  }
}

// The delay is in milliseconds: at 5000 the gauge fills in 5 seconds. The exact test for 1 relies
// on the image capping its fill there. In auto mode a random card is played in each frame while
// the hand has any, so usedCard must bear repeated calls.
void BattleMode::stepGauge() {
  Timer += deltaTime();
  MonsterTurn->setFillAmount(Timer / (static_cast<float>(monster.delay) * kSecondsPerMillisecond));
  if (MonsterTurn->fillAmount() == 1) {
    UserTurn = false;
    onMonsteratk = true;
  } else if (automode && !hand_.empty()) {
    (*randomPick(hand_))->usedCard();
  }
}

void BattleMode::Dameged() {
  if (decided_) return;
  dameged.start();
  Damegenumber();
}

void BattleMode::Damegenumber() {
  const int damage = monsterDamage(monster, roll);
  showNumber(damage, DamegeNumber::kWound, *UserTrans);
  monsterHp += monster.heal;
  // Held at 0, which the test for defeat below relies on.
  userHp = std::max(userHp - damage, 0);
  soundManager->SFXChange(atksound);
  showUserHp();
  if (userHp == 0) lose();
}

void BattleMode::UsedCard2() {
  for (const auto& card : hand_) card->Cardoff();
}

void BattleMode::UsedCard(int type, float Value, int /*Slot*/) {
  if (decided_) return;
  const CardPlay play = playCard(type, Value, {userDmg, userHpMax, monster.def}, roll);
  if (type == kHealCard) heal(play.heal);
  atkEffect();
  showNumber(play.hit, play.critical ? DamegeNumber::kCritical : DamegeNumber::kHit, *monsterTrans);
  // A negative hit adds to the monster's points: 500 with a hit of -20 becomes 520. The
  // subtraction is made wide because the hit may be as low as an int goes.
  monsterHp = std::max(asFigure(std::int64_t{monsterHp} - play.hit), 0);
  enemydameged.start();
  // One played card costs the whole hand, and the next deal is then waited for.
  withdrawHand();
  NotingCard = true;
  if (monsterHp > 0) return;

  endTurns();
  monsterDown = true;
  // The defeat's ghost starts from full white, not from the faint colour of an attack.
  Monstereffect->color = kWhite;
}

void BattleMode::heal(int amount) {
  particle->restart();
  soundManager->CharChange("sfx_star1");
  // The number shows the whole heal even where the maximum cuts it: 150 on 1450 of 1500 reads 150
  // and ends at 1500.
  showNumber(amount, DamegeNumber::kHeal, *UserTrans);
  userHp = static_cast<int>(std::min<std::int64_t>(std::int64_t{userHp} + amount, userHpMax));
  showUserHp();
}

void BattleMode::atkEffect() {
  const auto flash = instantiate<Hitanimation>("PatchRes/PreFabs/HitAnimation", *monsterTrans);
  // Without a valid teammate the flash is still created, but gets no effect and no sound. The
  // check also guards the index into kAttacks.
  if (!characterInSlot(Charnum)) return;
  soundManager->SFXChange(kAttacks[Charnum].sound);
  flash->sethitanimation(kAttacks[Charnum].effect);
}

void BattleMode::showNumber(int number, int kind, Object& place) {
  instantiate<DamegeNumber>("PatchRes/PreFabs/Damege_number", place)->setDamege(number, kind, *this);
}

/// From here on no blow lands and nothing can be quit: the first outcome is the only one.
void BattleMode::endTurns() {
  decided_ = true;
  BattleMondeOn = false;
  showExitQuestion(false);
  withdrawHand();
  MonsterTurnBase->setActive(false);
  // Shut at once, since stepTextBar no longer runs to close it.
  TextBar->object().scale.y = 0;
}

// A defeat goes to the end popup at once, while a win first waits for stepDefeat to finish.
void BattleMode::lose() {
  if (decided_) return;
  endTurns();
  popupManager->Func_BattleEnd(false, kDefeatReward, *this, Charnum);
}

}  // namespace game
