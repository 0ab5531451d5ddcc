/*
 * Checks taps, scrolling, layouts, sliders, sprites and animation by running small scenes in a 720
 * by 1280 window. Each test writes its scene as XML, moves the pointer or lets frames pass through
 * the driver, then reads component state or the colour of a screen point. Positions are worked out
 * from the window's centre, with y growing upwards.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Vec2 kCenter{360, 640};
constexpr Color kRed{1, 0, 0, 1};

class InterfaceTest : public test::EngineTest {
 protected:
  // Needs the scene to be started already, since it looks the button up by name. Starting another
  // scene would need a new call.
  void countTaps(std::string_view name) {
    findComponent<Button>(name)->onClick.bind([this](const std::any&) { ++taps; });
  }

  int taps = 0;
};

TEST_F(InterfaceTest, TheTopmostGraphicTakesTheTapEvenWhenTransparent) {
  start(R"(<Canvas order="2"><Image name="cover" anchor="fill" color="#00000000"/></Canvas>
           <Canvas order="1"><Button name="ok" size="100"/></Canvas>)");
  countTaps("ok");
  driver.tapAt(kCenter);
  EXPECT_EQ(taps, 0);

  // A cover of no width no longer lies under the pointer, so the button gets the tap. The drag
  // ends 200 to the right, beyond the button's half width of 50, and adds nothing to the count.
  findObject("cover")->scale.x = 0;
  driver.tapAt(kCenter).drag(kCenter, kCenter + Vec2{200, 0});
  EXPECT_EQ(taps, 1) << "a press that slides off is no tap";

  findComponent<Button>("ok")->interactable = false;
  driver.tapAt(kCenter);
  EXPECT_EQ(taps, 1);
}

TEST_F(InterfaceTest, APressAndReleaseWithinOneFrameAreBothSeen) {
  start("");
  // Both events are queued before a frame runs. The first frame reports the press as held and the
  // release waits for the second, or a quick tap would go unnoticed by code that looks once a
  // frame.
  world().input().push(platform::PointerDown{kCenter});
  world().input().push(platform::PointerUp{kCenter});
  driver.frames(1);
  EXPECT_TRUE(input().pointerPressed && input().pointerHeld);
  driver.frames(1);
  EXPECT_TRUE(input().pointerReleased && !input().pointerHeld);
}

TEST_F(InterfaceTest, AScrollViewClipsGlidesStopsAtItsEndAndTurnsNoDragIntoATap) {
  start(R"(<Canvas><ScrollView name="view" size="300,400" content="list"><Column name="list" fitHeight="true">
             <Each n="0..19"><Button name="row{n}" size="300,100" solid="true" color="#ff0000"/></Each>
           </Column></ScrollView></Canvas>)");
  const ScrollView& view = *findComponent<ScrollView>("view");
  countTaps("row1");
  // The view is 400 high, so its lower edge is 200 below the centre. At 190 row3 still shows; at
  // 210 row4 would, were it not clipped.
  EXPECT_EQ(colorAt(kCenter - Vec2{0, 190}), kRed);
  EXPECT_EQ(colorAt(kCenter - Vec2{0, 210}), kBlack);
  EXPECT_FALSE(driver.canTap("row4"));

  // Press and release both fall on row1, so the missing tap is due to the dragging and not to
  // leaving the button.
  driver.drag(kCenter + Vec2{0, 10}, kCenter + Vec2{0, 90});
  EXPECT_EQ(taps, 0);
  const float atRelease = view.offset();
  driver.wait(1);
  EXPECT_GT(view.offset(), atRelease + 50);

  driver.send(platform::Wheel{kCenter, -100});
  // Twenty rows of 100 make 2000, and the view shows 400 of them, which leaves 1600 as the
  // furthest offset.
  EXPECT_EQ(view.offset(), 1600);
  driver.tap("row1");
  EXPECT_EQ(taps, 1);
}

TEST_F(InterfaceTest, LayoutsFollowTheirActiveChildrenThroughNestedFitters) {
  start(R"(<Canvas><Column name="page" spacing="10" fitHeight="true">
             <Grid name="grid" columns="2" spacing="4" fitWidth="true" fitHeight="true">
               <Each n="0..2"><Object name="cell{n}" size="50,20"/></Each></Grid>
             <Object name="foot" size="10" pivot="top-left"/></Column></Canvas>)");
  // Three cells in two columns make two rows: 50 + 4 + 50 = 104 wide and 20 + 4 + 20 = 44 high.
  // The page is then 44 + 10 + 10 = 64 high, so the top of foot lies at 32 - 44 - 10 = -22.
  EXPECT_EQ(findObject("grid")->size(), Vec2(104, 44));
  EXPECT_EQ(findObject("cell2")->position, Vec2(-27, -12));
  EXPECT_EQ(findObject("foot")->position, Vec2(-5, -22));

  findObject("cell0")->setActive(false);
  driver.frames(1);
  // The two cells left fit in one row of 20, so the page shrinks to 20 + 10 + 10 = 40 and cell2
  // moves to the second column.
  EXPECT_EQ(findObject("page")->size().y, 40);
  EXPECT_EQ(findObject("cell2")->position, Vec2(27, 0));
}

TEST_F(InterfaceTest, ASliderFollowsThePointerAndClampsWhatItIsGiven) {
  start(R"(<Canvas><Slider name="s" size="400,40" bar="bar" handle="knob" max="8">
             <Image name="bar" anchor="fill" solid="true" color="#ff0000"/><Object name="knob"/></Slider></Canvas>)");
  Slider& slider = *findComponent<Slider>("s");
  driver.drag(kCenter, kCenter + Vec2{100, 300});
  // The pointer ends 300 along the 400 wide slider, and 0.75 of 8 is 6. Its height does not
  // matter: it is far above the slider by then.
  EXPECT_FLOAT_EQ(slider.value(), 6);
  EXPECT_EQ(colorAt(kCenter + Vec2{95, 0}), kRed);
  EXPECT_EQ(colorAt(kCenter + Vec2{105, 0}), kBlack);

  // NaN compares false with everything, so a plain clamp could let it through; it has to end as 0.
  for (const auto& [given, kept] : {std::pair{9.f, 8.f}, {-1.f, 0.f}, {NAN, 0.f}}) {
    slider.setValue(given);
    EXPECT_EQ(slider.value(), kept);
  }
}

TEST_F(InterfaceTest, WorldSpritesIgnoreTheCanvasAboveThemAndDrawByOrderBehindIt) {
  platform::writePng({{1, 1}, {255, 255, 255, 255}}, resources.path() / "dot.png");
  // The sprites stand at 379.1 - 372.7 = 6.4, the camera's own height, only if the canvas and its
  // anchor add nothing. Red reaches 50 from the centre and blue 100, and red is on top by its
  // higher order although it comes first in the scene.
  start(R"(<Camera pos="0,6.4"/><Canvas><Image size="20" solid="true"/><Object pos="0,-372.7" anchor="top">
             <Sprite sprite="dot" pos="0,379.1" scale="100" color="#ff0000" order="2"/>
             <Sprite sprite="dot" pos="0,379.1" scale="200" color="#0000ff" order="1"/></Object></Canvas>)");
  EXPECT_EQ(colorAt(kCenter), kWhite);
  EXPECT_EQ(colorAt(kCenter + Vec2{0, 45}), kRed);
  EXPECT_EQ(colorAt(kCenter + Vec2{0, 55}), (Color{0, 0, 1, 1}));
}

TEST_F(InterfaceTest, AnAnimationMovesFromWhereTheObjectStandsAndCountsOnPastItsEnd) {
  resources.write("Hop.xml",
                  R"(<Animation length="1" loop="true"><Track property="y" keys="0:0 1:100"/></Animation>)");
  start(R"(<Image name="a" pos="0,10"><Animator controller="Hop"/></Image>)");
  Animator& animator = *findComponent<Animator>("a");
  driver.frames(89);
  // The time counts loops as well: 1.5 is halfway through the second one. Half of the track's 100
  // is added to the 10 where the object stood, which gives 60.
  EXPECT_NEAR(animator.normalizedTime(), 1.5f, 0.01f);
  EXPECT_NEAR(findObject("a")->position.y, 60, 1);

  animator.setController("");
  EXPECT_NEAR(findObject("a")->position.y, 10, 0.01f);
}

}  // namespace
}  // namespace engine
