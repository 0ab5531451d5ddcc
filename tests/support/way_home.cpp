#include "support/way_home.h"

#include <algorithm>

#include "core/data/user_data.h"
#include "engine/scene/shown.h"

namespace test {
namespace {

using namespace engine;

constexpr float kTapInterval = 0.25f;
/// Enough for the longest story.
constexpr int kMostTaps = 600;
/// Longer than any reply or fade that is still under way.
constexpr float kCalm = 4;

/// The controls that lead out or on, the first choice first. Where there is none, the screen itself is
/// tapped.
constexpr std::string_view kExits[] = {
    "AlertOk", "AlertRelogin", "AlertBack", "NoticeCancel", "NoticeOk",     "Tutorial",
    "Cancel",  "Ok",           "Close",     "CloseLink",    "CloseEpisode", "ClosePage",
    "Meet",    "Quit",         "Exit",      "GuestOk",      "GuestButton",  "ConfirmName",
    "TalkOn",  "Strike",       "ShowPanel", "BackButton",   "HomeButton"};
constexpr std::string_view kLobbyControls[] = {"OptionButton", "MissionButton", "HomeButton",
                                               "UserInfoButton"};
constexpr std::string_view kLobbyCanvases[] = {"MainCanvas", "PopupCanvas", "TouchEffectCanvas"};

std::optional<Vec2> exitInReach() {
  Shown<Button> shown;
  for (const std::string_view name : kExits) {
    for (const Button* button : shown.all()) {
      if (button->object().name != name) continue;
      if (const auto point = Driver::reach(button->object())) return point;
    }
  }
  return std::nullopt;
}

bool swipeTurns(Player& player) {
  const int before = player.record().Get_Current_Char();
  const Vec2 middle = screenSize() / 2.f, stroke{middle.x / 3, 0};
  // Either way, or checks would drift off to the characters that are still locked.
  const float way = before == 0 ? 1 : -1;
  player.drag(middle + stroke * way, middle - stroke * way).wait(1);
  return player.record().Get_Current_Char() != before;
}

void expectNoOtherScreen(Player& player) {
  for (const Ref<Object>& root : world().top().children()) {
    if (root->shown() && root->find<Canvas>() && !std::ranges::count(kLobbyCanvases, root->name)) {
      player.fail(fmt::format("{} is left behind the lobby", root->name));
    }
  }
}

}  // namespace

bool inLobby(const Player& player) {
  return std::ranges::all_of(kLobbyControls, [&](std::string_view name) { return player.canTap(name); });
}

void takeOneStepHome(Player& player) {
  if (player.canTap("NameField") && player.canTap("CheckName")) {
    // A name that is taken grows until it is free.
    player.tap("NameField").type("あ").tap("CheckName");
  } else {
    player.tapAt(exitInReach().value_or(screenSize() / 2.f));
  }
  player.wait(kTapInterval);
}

void findTheWayHome(Player& player, bool afterAlert) {
  for (int taps = 0; taps < kMostTaps; ++taps) {
    afterAlert |= player.shows("Fab_NoticeAlt");
    if (!inLobby(player)) {
      takeOneStepHome(player);
      continue;
    }
    // At any moment a late reply or an invasion may still take the lobby away.
    const bool turned = swipeTurns(player) || (player.wait(kCalm), swipeTurns(player));
    if (!inLobby(player)) continue;
    if (turned) return expectNoOtherScreen(player);
    if (!std::exchange(afterAlert, false)) player.fail("The lobby ignores swipes");
    player.tap("OptionButton");
  }
  player.fail("There is no way back to the lobby");
}

}  // namespace test
