// Frames that redrew only what changed, each checked against a whole drawing, in windows whose pixels are
// not the screen's: there edges fall between window pixels, and the pixels that damage takes in part are
// where stale lines would stay.

#include "engine/render/renderer.h"
#include "support/steps.h"

namespace game {
namespace {

using test::go;

struct Shape {
  glm::ivec2 screen, window;
};

std::string nameOf(const Shape& shape) {
  return fmt::format("{}x{}In{}x{}", shape.screen.x, shape.screen.y, shape.window.x, shape.window.y);
}

void PrintTo(const Shape& shape, std::ostream* out) { *out << nameOf(shape); }

class PartialFrames : public Journey, public testing::WithParamInterface<Shape> {
 protected:
  PartialFrames() {
    player.screen = GetParam().screen;
    player.window = GetParam().window;
  }

  /// From here on every frame is checked.
  void watch() { player.drawEvery = 1; }

  void openCards() {
    player.enterLobby([](server::Player& account) {
      for (int card = 5001; card <= 5020; ++card) account.cards[card] = {1, 1};
      for (int card = 4001; card <= 4021; ++card) account.cards[card] = {1, 1};
    });
    go(player, "CardButton", "CardCanvas");
  }

  /// The share of the rows of a whole drawing that end in a pixel unlike the one beside it: few, where the
  /// graphics that reach the screen's edge reach its last pixel.
  static double rowsWithAnOddLastPixel() {
    engine::world().draw(true);
    const platform::Bitmap frame = engine::world().host().gpu.readPixels();
    int odd = 0;
    for (int row = 0; row < frame.size.y; ++row) {
      const auto* last = &frame.pixels[row * frame.pitch() + 4 * (frame.size.x - 1)];
      for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(int(last[channel]) - int(last[channel - 4])) > 24) {
          ++odd;
          break;
        }
      }
    }
    return double(odd) / frame.size.y;
  }
};

TEST_P(PartialFrames, TheCardListStoppedMidDragOrAfterAFling) {
  openCards();
  watch();
  const Vec2 middle = engine::screenSize() / 2.f;
  // Distances that leave the rows between pixels.
  for (const float distance : {37.3f, -59.7f, 81.1f})
    player.drag(middle, middle + Vec2{0, distance}, 12).frames(3);
  for (const float distance : {143.7f, -161.3f, 187.9f})
    player.drag(middle, middle + Vec2{0, distance}, 3).wait(1.5f);
}

TEST_P(PartialFrames, EachStoryTabTap) {
  go(player.enterLobby(), "StoryButton", "StoryCanvas");
  watch();
  for (const char* tab : {"TeamTab", "OtherTab", "MainTab", "OtherTab"}) player.tap(tab).wait(0.8f);
}

TEST_P(PartialFrames, TheSignInPanelArrivingAndTheNaming) {
  player.launch("0_Scene_DataLoad");
  watch();
  test::tapTitle(player).waitFor("SignInChoice").wait(1);
  // Through the login's many requests unchecked: checked frames are slow, and the server lets an idle
  // connection go after a second.
  player.drawEvery = 0;
  player.tap("GuestButton").tap("GuestOk").waitFor("TalkOn");
  player.settle();
  watch();
  player.tap("TalkOn").tap("NameField").type("ハル").tap("CheckName").wait(1);
}

TEST_P(PartialFrames, TheProfile) {
  player.enterLobby();
  watch();
  player.tap("UserInfoButton").wait(1).tap("ClosePage").wait(1);
}

TEST_P(PartialFrames, NoBareColumnAtTheRightEdge) {
  openCards();
  EXPECT_LT(rowsWithAnOddLastPixel(), 0.1) << "the cards";
  test::goHome(player);
  go(player, "StoryButton", "StoryCanvas");
  EXPECT_LT(rowsWithAnOddLastPixel(), 0.1) << "the story list";
}

// Scales of about 0.6, 0.85 and a hair over 1 (the window that a 720x1280 screen opens in), and screens whose
// far edges end inside a window pixel.
INSTANTIATE_TEST_SUITE_P(Windows, PartialFrames,
                         testing::Values(Shape{{720, 1280}, {433, 770}}, Shape{{600, 1300}, {357, 773}},
                                         Shape{{720, 960}, {611, 817}}, Shape{{720, 1280}, {725, 1288}}),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace game
