/*
 * Taps a button on a small immediate-mode screen and checks the texts left after the following
 * frames.
 */
#include "engine/ui/gui.h"

#include "support/engine_test.h"

namespace engine {
namespace {

struct Counter : GuiScreen {
  int presses = 0;

  void onGui(Gui& gui) override {
    gui.label(10, 10, 200, 30, std::to_string(presses));
    // The label above is already set when a press is reported, so the new count shows in the next
    // pass.
    if (presses < 2 && gui.button(100, 200, 200, 60, "More")) ++presses;
  }
};

using GuiTest = test::EngineTest;

TEST_F(GuiTest, ShowsWhatTheLastPassAskedForAndReportsAPressOnce) {
  start(R"(<Canvas name="canvas"/>)");
  findObject("canvas")->add<Counter>();
  // The button spans 200 to 260 down from the top while taps count up from the bottom, hence the
  // subtraction.
  driver.frames(1).tapAt({110, screenSize().y - 210}).frames(3);
  EXPECT_THAT(driver.texts(), testing::ElementsAre("1", "More"));
  driver.tapText("More").frames(2);
  EXPECT_THAT(driver.texts(), testing::ElementsAre("2"));
}

}  // namespace
}  // namespace engine
