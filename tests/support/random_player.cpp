/*
 * Plays the game with random inputs drawn from one seeded generator, so the order and number of
 * draws are part of what a seed means. Each round of play picks an input by share, carries it out,
 * hesitates, and launches again if the game has quit. Taps are counted by kind of control in
 * taps_, which steers chooseControl towards what has been used least. The same generator delays
 * the replies, through the LateReplies installed in the constructor.
 */
#include "support/random_player.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/shown.h"
#include "engine/ui/event_router.h"
#include "support/late_replies.h"
#include "support/way_home.h"

namespace test {
namespace {

using namespace engine;

constexpr std::size_t kHistoryLength = 20;
constexpr float kLongestDelay = 3;
/// These end the session, so they are chosen as seldom as a control that has had this many taps.
constexpr std::string_view kLastResorts[] = {"ConfirmQuit", "ConfirmLogout"};
constexpr int kReluctance = 60;

/// The path, without the numbers that tell copies apart.
std::string kindOf(const Object& object) {
  // Digits go wherever they stand, so Slot1/Take and Slot2/Take both become Slot/Take and share
  // one count.
  std::string path = object.path();
  std::erase_if(path, [](unsigned char letter) { return std::isdigit(letter); });
  return path;
}

Control* controlAt(Vec2 point) {
  for (Ref<Object> object = hitTest(point); object; object = object->parent()) {
    // The nearest control upwards decides. If it is disabled the answer is null, even when an
    // enabled one lies further up.
    if (auto* control = object->find<Control>()) return control->interactable ? control : nullptr;
  }
  return nullptr;
}

bool answersTaps(const Control& control) {
  // A button with nothing bound to it does not count, nor does a scroll view; other controls do.
  if (const auto* button = dynamic_cast<const Button*>(&control)) return button->onClick.bound();
  return !dynamic_cast<const ScrollView*>(&control);
}

}  // namespace

RandomPlayer::RandomPlayer(Player& player, TestServer& server, std::uint32_t seed)
    : player_(player), server_(server), random_(seed) {
  player.seed = seed;
  player.drawEvery = 10;
  // Called at every launch, so each client gets its own LateReplies. The callbacks hold this
  // object's address, so it must stay in place while such a client runs.
  player.connect = [this] {
    return std::make_unique<LateReplies>(
        [this] { return slowNetwork_ && chance(0.6f) ? between(0, kLongestDelay) : 0; });
  };
}

void RandomPlayer::play(int count) {
  for (; count > 0 && !testing::Test::HasFailure(); --count) {
    ++inputs_;
    // The network turns slow about once in 50 inputs and recovers after about 33, so it is slow
    // for some 40% of them.
    if (chance(slowNetwork_ ? 0.03f : 0.02f)) slowNetwork_ = !slowNetwork_;
    (this->*chooseInput())();
    hesitate();
    sawAlert_ |= player_.shows("Fab_NoticeAlt");
    if (chance(0.01f)) {
      world().draw();
      listControls(world().top());
    }
    if (player_.device().quitRequested()) {
      note("launch again");
      player_.launch().frames(1);
    }
  }
}

void RandomPlayer::goHome() {
  note("go home");
  // Replies to requests made from here on come in the next frame, so the way home is not held up
  // by new delays.
  slowNetwork_ = false;
  findTheWayHome(player_, std::exchange(sawAlert_, false));
}

RandomPlayer::Input RandomPlayer::chooseInput() {
  static constexpr std::pair<Input, float> kShares[] = {
      {&RandomPlayer::tapControl, 0.66f},  {&RandomPlayer::tapAgain, 0.12f},
      {&RandomPlayer::tapAnywhere, 0.08f}, {&RandomPlayer::drag, 0.08f},
      {&RandomPlayer::wheel, 0.03f},       {&RandomPlayer::type, 0.01f},
      {&RandomPlayer::pressBack, 0.015f},  {&RandomPlayer::putAside, 0.005f}};
  // With a text field in focus, six inputs in ten go to it; otherwise typing has a share of only
  // 0.01.
  if (world().events().focus() && chance(0.6f)) return &RandomPlayer::type;
  float lot = between(0, 1);
  for (const auto& [input, share] : kShares) {
    // The shares add up to 1. A lot of 0.7 leaves 0.04 after tapControl's 0.66 and falls below
    // zero at tapAgain's 0.12.
    if ((lot -= share) < 0) return input;
  }
  // Reached only if rounding leaves a lot near 1 unspent.
  return kShares[0].first;
}

// Often not at all, so that inputs meet fades, switches and requests half-way.
void RandomPlayer::hesitate() {
  if (chance(0.4f)) return;
  player_.wait(between(0, chance(0.1f) ? 1.5f : 0.25f));
}

void RandomPlayer::tapControl() {
  const std::optional<Vec2> point = chooseControl();
  tap(point ? *point : anywhere());
  // With nothing to tap, a longer pause gives the game time to bring up a control.
  if (!point) player_.wait(between(0, 1));
}

// The less a control has been used, the likelier it is: that leads into the corners of the game.
std::optional<Vec2> RandomPlayer::chooseControl() {
  std::multimap<float, const Control*> byLot;
  Shown<Control> shown;
  for (const Control* control : shown.all()) {
    if (!control->interactable || !answersTaps(*control)) continue;
    const Object& object = control->object();
    // An untouched control has wear 1. A last resort starts at 61, as if it had been tapped 60
    // times.
    const int wear = 1 + taps_[kindOf(object)] + kReluctance * std::ranges::count(kLastResorts, object.name);
    // The mean lot equals the wear and the smallest lot wins, so the chance goes with 1/wear: a
    // fresh control beats one tapped three times (wear 4) in four cases out of five.
    byLot.emplace(std::exponential_distribution(1.f / wear)(random_), control);
  }
  for (const auto& [lot, control] : byLot) {
    // Only one random point is tried for each control. If it lies off the screen or something else
    // covers it, the next smallest lot has its turn.
    const Vec2 point = toScreen(control->object())(pointIn(control->object().rect()));
    if (Rect{Vec2{0}, screenSize()}.contains(point) && controlAt(point) == control) return point;
  }
  return std::nullopt;
}

void RandomPlayer::tapAgain() { tap(lastTap_); }
void RandomPlayer::tapAnywhere() { tap(anywhere()); }

void RandomPlayer::tap(Vec2 point) {
  lastTap_ = point;
  const Control* control = controlAt(point);
  // Blind and repeated taps wear a control too, since they all come through here.
  if (control && answersTaps(*control)) ++taps_[kindOf(control->object())];
  note(fmt::format("tap {:.0f},{:.0f} {}", point.x, point.y, control ? control->object().path() : ""));

  player_.tapAt(point);
}

void RandomPlayer::drag() {
  const Vec2 from = anywhere(), to = anywhere();
  note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
  player_.drag(from, to, static_cast<int>(between(1, 8)));
}

void RandomPlayer::wheel() {
  note("wheel");
  player_.send(platform::Wheel{anywhere(), between(-8, 8)});
}

void RandomPlayer::type() {
  using platform::Key;
  static constexpr const char* kTexts[] = {
      "a",     "ミオ",      "栞守",     " ",        "😀",
      "guest", "TALVORINE", "<b>{}%s&", "\xff\n\t", "WWWWWWWWWWWWWWWWWWWWWWWW"};
  static constexpr Key kKeys[] = {Key::kEnter, Key::kBackspace, Key::kDelete, Key::kLeft,
                                  Key::kRight, Key::kHome,      Key::kEnd};
  const char* text = kTexts[random_() % std::size(kTexts)];
  note("type");
  switch (random_() % 4) {
    case 0: player_.type(text); break;
    case 1: player_.compose(text); break;
    case 2: player_.paste(text); break;
    default: player_.press(kKeys[random_() % std::size(kKeys)]);
  }
}

void RandomPlayer::pressBack() {
  note("back");
  player_.back();
}

// Lets episodes end, days turn and the lobby's poll come round, without playing all their frames.
void RandomPlayer::putAside() {
  // Usually up to 15 minutes, but in three cases out of ten up to 1500, which is 25 hours and can
  // turn the day.
  const std::chrono::minutes away(static_cast<int>(between(1, chance(0.3f) ? 1500 : 15)));
  note(fmt::format("away for {} minutes", away.count()));
  player_.send(platform::PauseChanged{true});
  server_.advance(away);
  player_.send(platform::PauseChanged{false});

  // The longest frames cover up to 100 s in few steps. The old frame time must come back
  // afterwards, or all later play would run as coarsely.
  const float frameTime = std::exchange(player_.frameTime, World::kLongestFrame);
  player_.wait(between(0, 100));
  player_.frameTime = frameTime;
}

void RandomPlayer::listControls(const Object& object) {
  // The bare lookup adds an entry of 0, so taps also shows the controls that were never tapped.
  if (const auto* control = object.find<Control>(); control && answersTaps(*control)) taps_[kindOf(object)];
  for (const auto& child : object.childList()) listControls(*child);
}

void RandomPlayer::note(const std::string& input) {
  history_.push_back(fmt::format("#{} at {:.2f} s: {}", inputs_, world().time(), input));
  logDebug("{}", history_.back());
  if (history_.size() > kHistoryLength) history_.pop_front();
}

std::string RandomPlayer::history() const { return fmt::format("{}", fmt::join(history_, "\n")); }

}  // namespace test
