/*
 * Checks how scenes are read, wired, run, replaced and reported when they are broken. A `Probe` in
 * the scene notes each hook and handler in `calls`, and `takeCalls` hands over the list and
 * empties it, so that a test sees what happened since it last looked. The sweep tests count the
 * textures that pictures hold while frames pass after a scene load. Loads and releases of
 * resources take effect in the next frame, so the tests run one before they look.
 */
#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Vec2 kCenter{360, 640};

// Kept outside the probes because the scene creates them, and because what they noted has to
// remain once they are gone.
std::vector<std::string> calls;

/// Writes down what is called on it.
class Probe : public Component {
 public:
  Ref<Object> other;
  bool hidesItself = false;

  void note(std::string_view what) {
    // A component can be held after its object is destroyed, and there is then no name to ask for.
    calls.push_back(fmt::format("{} {}", alive() ? object().name : "gone", what));
  }
  void pick(int number) { note(std::to_string(number)); }
  void touchOther() {
    // When `other` is missing, the handler ends here and the note below is not made.
    other->setActive(true);
    note("touched");
  }
  // Notes where it has got to around two kinds of wait: one frame, then half a second of frame
  // time.
  Routine count() {
    note("0");
    co_await nextFrame();
    note("1");
    co_await seconds(0.5f);
    note("2");
  }

 private:
  void onCreate() override {
    // Shows whether `other` was already wired when the hook ran, even for an object that comes
    // later in the scene.
    note(other ? "created beside " + other->name : "created");
    if (hidesItself) setActive(false);
  }
  void onStart() override { note("started"); }
};

COMPONENT(Probe) {
  // May be left out of a scene, unlike a required reference, whose absence is an error when the
  // scene loads.
  OPTIONAL_FIELD(other);
  FIELD(hidesItself);
  HANDLER(pick);
  HANDLER(touchOther);
}

class SceneTest : public test::EngineTest {
 protected:
  // The list outlives each test, so it is emptied before the next one starts a scene.
  SceneTest() { calls.clear(); }

  static std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }
};

TEST_F(SceneTest, HooksRunInFileOrderOnceAllIsWiredAndWhenFirstShown) {
  start(R"(<Object name="a"><Probe other="#c"/><Object name="b" active="false"><Probe/></Object></Object>
           <Object name="c"><Probe hidesItself="true"/><Object name="d"><Probe/></Object></Object>)");
  // c hides itself while being created, so neither it nor d, which is not even created, gets
  // further. b is inactive from the outset.
  EXPECT_THAT(takeCalls(), ElementsAre("a created beside c", "c created", "a started"));

  findObject("c")->setActive(true);
  findObject("b")->setActive(true);
  // b is hidden again before a frame has passed. It was created at once when shown, but starting
  // waits for a frame and so does not happen.
  findObject("b")->setActive(false);
  driver.frames(2);
  EXPECT_THAT(takeCalls(), ElementsAre("d created", "b created", "c started", "d started"));
}

TEST_F(SceneTest, AMissingReferenceEndsOneHandlerAndAHeldComponentOutlivesItsObject) {
  start(R"(<Object name="a"><Probe other="b"/><Object name="b"/></Object>)");
  // Shares ownership of the component, which keeps it callable after its object has been
  // destroyed.
  const auto held = findComponent<Probe>("a")->shared_from_this();
  takeCalls();

  findObject("b")->destroy();
  EXPECT_EQ(findObject("a")->childCount(), 0);
  log.expect("Probe on a: use of a missing reference to Object");
  held->invoke("touchOther");
  EXPECT_THAT(takeCalls(), IsEmpty());

  findObject("a")->destroy();
  driver.frames(1);
  // The handler still runs on the held component. It takes an int, so the float passed afterwards
  // is refused and not converted.
  held->invoke("pick", 7);
  EXPECT_THAT(takeCalls(), ElementsAre("gone 7"));
  log.expect("has no operation pick(float)");
  held->invoke("pick", 7.f);
}

TEST_F(SceneTest, ARoutineRunsAtOnceWaitsAndEndsWhenItsOwnerIsHidden) {
  start(R"(<Object name="a"><Probe/></Object>)");
  Probe& probe = *findComponent<Probe>("a");
  takeCalls();

  probe.startRoutine(probe.count());
  EXPECT_THAT(takeCalls(), ElementsAre("a 0"));
  // The first of these frames ends the wait for the next frame, and half a second takes 30 more at
  // 60 frames a second. The second wait is thus over on the 31st.
  driver.frames(30);
  EXPECT_THAT(takeCalls(), ElementsAre("a 1"));
  driver.frames(1);
  EXPECT_THAT(takeCalls(), ElementsAre("a 2"));

  probe.startRoutine(probe.count());
  // Hiding ends the routine for good: after showing again, a full second passes without "a 1".
  probe.setActive(false);
  probe.setActive(true);
  driver.wait(1);
  EXPECT_THAT(takeCalls(), ElementsAre("a 0"));
}

TEST_F(SceneTest, ALoadWaitsForTheNextFrameAndSparesSurvivors) {
  resources.write("Scenes/Extra.xml", R"(<Scene><Object name="extra"/></Scene>)");
  resources.write("Scenes/Next.xml", R"(<Scene><Object name="shared"><Probe/></Object></Scene>)");
  start(R"(<Object name="keeper"/><Object name="shared"><Probe/></Object>)");
  // Looks its object up by name, so after the switch it gives the new "shared", while the plain
  // reference to the old one has become empty.
  const Found<Probe> shared("shared");
  const Ref<Probe> first = shared.get();
  findObject("keeper")->surviveSceneLoads();

  loadSceneAdditive("extra");
  EXPECT_FALSE(findObject("extra"));
  driver.frames(1);
  EXPECT_TRUE(findObject("extra") && first);
  unloadScene("extra");
  EXPECT_FALSE(findObject("extra"));

  loadScene("Next");
  driver.frames(1);
  EXPECT_TRUE(findObject("keeper"));
  EXPECT_FALSE(first);
  EXPECT_TRUE(shared);
}

/// Two white pictures, "a" and a second one named as asked, and a scene to load over them.
class SweepTest : public SceneTest {
 protected:
  void startWithPictures(std::string_view second) {
    std::filesystem::create_directories(resources.path() / "Ui");
    for (const char* name : {"Ui/a", "Ui/b"}) {
      ASSERT_TRUE(platform::writePng({{1, 1}, {255, 255, 255, 255}},
                                     resources.path() / (std::string(name) + ".png")));
    }
    resources.write("Scenes/Extra.xml", R"(<Scene><Object name="extra"/></Scene>)");
    start(fmt::format(R"(<Canvas><Image name="a" sprite="Ui/a" size="100"/>
                                 <Image name="{}" sprite="Ui/b" size="100" pos="0,200"/></Canvas>)",
                      second));
    // Waits for the decoding, so that both textures exist before the test begins to count frames.
    world().draw(true);
    ASSERT_EQ(holding(), 2);
  }

  static int holding() {
    int count = 0;
    world().resources().forEachLoaded<Picture>(
        [&](const Picture& picture) { count += picture.holdsTexture(); });
    return count;
  }

  void run(std::uint64_t frames) {
    for (std::uint64_t frame = 0; frame < frames; ++frame) {
      driver.frames(1);
      // A picture counts as used when it is drawn, and running a frame alone does not see to that.
      // Without this line the shown pictures would lose their textures too.
      world().draw();
    }
  }
};

TEST_F(SweepTest, APictureThatNoFrameDrewSinceASceneLoadGivesBackItsTextureSoonAfter) {
  startWithPictures("b");
  // Hidden before the load, so no frame after the switch draws it.
  findObject("b")->setActive(false);
  loadSceneAdditive("Extra");  // in the next frame
  run(World::kFramesAfterSwitchBeforeDrop);
  EXPECT_EQ(holding(), 2) << "not yet";
  run(1);
  EXPECT_EQ(holding(), 1) << "the hidden picture's is given back, the shown one's kept";
  EXPECT_EQ(colorAt(kCenter), kWhite);
}

TEST_F(SweepTest, ACurtainOverASwitchGivesBackItsTextureOnceLiftedButLaterHiddenPicturesKeepTheirs) {
  startWithPictures("curtain");
  loadSceneAdditive("Extra");  // in the next frame
  // The counts are unsigned: `kFirst + 2 * kUnused` has to be at least `kLifts` and no more than
  // `kFramesSwitchSettles`, or the differences below wrap and the loop hardly ends.
  constexpr std::uint64_t kLifts = 10, kFirst = World::kFramesAfterSwitchBeforeDrop,
                          kUnused = World::kFramesUnusedWhileSettling;
  run(kLifts);
  findObject("curtain")->setActive(false);
  // Taking off the frames already run makes `kFirst + 2 * kUnused` since the load, whatever
  // `kLifts` is.
  run(kFirst + 2 * kUnused - kLifts);
  EXPECT_EQ(holding(), 2) << "drawn since the switch, and unseen for less than a sweep's time";
  run(1);
  EXPECT_EQ(holding(), 1) << "the curtain's is given back";

  // With the single frame above, this comes to one frame more than `kFramesSwitchSettles`, so the
  // next picture is hidden only after the settling is over.
  run(World::kFramesSwitchSettles - (kFirst + 2 * kUnused));
  findObject("a")->setActive(false);
  run(2 * kUnused);
  EXPECT_EQ(holding(), 1) << "once the switch has settled, only what is long unused gives back its texture";
}

TEST_F(SceneTest, StylesIncludesAndRepetitionsAreLaidOverOneAnother) {
  resources.write("Styles/kit.xml", R"(<Styles>
      <Style name="plain" size="100,80"><Text name="Label" text="plain" size="90,40"/></Style>
      <Style name="wide" base="plain" size="200,80"/></Styles>)");
  // The longer delimiter is needed because the text itself holds a bracket followed by a quote,
  // which would end a plain raw string.
  resources.write("Parts/Key.xml", R"x(<Button name="key{n}" style="wide" onClick="Probe.pick({n})"/>)x");
  start(R"(<Canvas name="pad"><Probe/><Each n="1..2" x="-150|150">
             <Include src="parts/key" with.n="{n}" pos="{x},0" Label.text="No. {n}"/></Each></Canvas>)");
  takeCalls();

  // `n` and `x` advance together, so key2 stands at 150. Its size comes from "wide", which
  // overrides the 100 by 80 of "plain", and its label from the include. The tap reaches the probe
  // on "pad", above the button.
  driver.tapText("No. 2");
  EXPECT_THAT(takeCalls(), ElementsAre("pad 2"));
  EXPECT_EQ(findObject("key2")->position, Vec2(150, 0));
  EXPECT_EQ(findObject("key2")->size(), Vec2(200, 80));
}

TEST_F(SceneTest, ABrokenSceneNamesFileLineAndFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Object><Nonsense/></Object>", "unknown component Nonsense"},
      {R"(<Object><Probe colour="red"/></Object>)", "colour: Probe has no such attribute"},
      {R"(<Object><Probe other="#nobody"/></Object>)", "other: #nobody names no object"},
      {R"(<Button onClick="Probe.nothing"/>)", "onClick: unknown handler Probe.nothing"},
      {R"(<Button onClick="Probe.touchOther"/>)", "onClick: there is no Probe to handle it"},
      {"<Toggle/>", "Toggle.mark is not wired"},
      {R"(<Slider bar="a"><Object name="a"/></Slider>)", "bar: a has no Image"},
      {R"(<Object pos="1,x"/>)", "pos: \"x\" is not a number"},
      {R"(<Object style="none"/>)", "unknown style none"},
      {R"(<Include src="../Main"/>)", "src names no template"},
      {"<Object></Image>", "Start-end tags mismatch"},
  };
  for (const auto& [roots, problem] : cases) {
    // The roots stand on the second line of the scene file. The extra parentheses keep the comma
    // in the capture list from splitting the macro's argument.
    EXPECT_THAT(([this, text = roots] { start(text); }),
                testing::ThrowsMessage<ContentError>(HasSubstr(fmt::format("Main.xml:2: {}", problem))));
  }
}

TEST_F(SceneTest, AFaultInATemplateNamesItsLineAfterAValueOverTwoLines) {
  // The break inside the quoted name counts as a line too, which puts the unknown component on the
  // third.
  resources.write("Parts/Row.xml", "<Object name=\"row\n\">\n<Nonsense/></Object>");
  EXPECT_THAT([this] { start(R"(<Include src="parts/row"/>)"); },
              testing::ThrowsMessage<ContentError>(HasSubstr("Row.xml:3: unknown component Nonsense")));
}

TEST_F(SceneTest, AMissingTemplateOrPictureIsOneLineAndTheGameGoesOn) {
  resources.write("Row.xml", R"(<Image sprite="Corrupt"/>)");
  resources.write("Corrupt.png", "not a picture");
  start(R"(<Object name="list"/>)");
  log.expect("Cannot load");

  EXPECT_FALSE(instantiate("Nothing", *findObject("list")));
  EXPECT_EQ(instantiate("Row", *findObject("list"))->name, "Row(Clone)");
  // The row is made again, but its corrupt picture is reported once for both.
  EXPECT_FALSE(instantiate<Image>("Row", *findObject("list"))->sprite);
  EXPECT_EQ(log.count("Nothing"), 1);
  EXPECT_EQ(log.count("Corrupt"), 1);
}

TEST_F(SceneTest, OnlyPicturesThatNothingShowsAreReleased) {
  for (const char* name : {"a.png", "b.png"})
    platform::writePng({{1, 1}, {0, 0, 0, 0}}, resources.path() / name);
  // "A" finds a.png, as case does not matter in resource names.
  start(R"(<Image name="a" sprite="A"/><Image name="b" sprite="b"/>)");
  findObject("b")->destroy();
  releaseUnusedResources();
  driver.frames(1);
  EXPECT_EQ(world().resources().loadedCount<Picture>(), 1);
}

TEST_F(SceneTest, APictureShowsFromTheFrameAfterItsFirstDrawing) {
  platform::Bitmap red = platform::Bitmap::blank({2, 2});
  for (std::size_t i = 0; i < red.pixels.size(); i += 4) red.pixels[i] = red.pixels[i + 3] = 255;
  platform::writePng(red, resources.path() / "red.png");
  const std::string file = *platform::readFile(resources.path() / "red.png");
  // The signature and header of a PNG take 33 bytes, so 45 keep the size readable and cut off the
  // pixels. The fault thus shows in decoding, not in loading.
  resources.write("cut.png", file.substr(0, 45));
  resources.write("gone.png", file);
  start(R"(<Canvas><Image name="red" sprite="red" size="100"/><Image name="cut" sprite="cut" size="10"/>
           <Image name="gone" sprite="gone" size="10"/></Canvas>)");
  log.expect("Cannot decode");

  // Two drawings without a frame between them both stay black, and the fault in "cut" is not
  // reported yet: results of the decoding are taken up with the next frame.
  for (int drawing = 0; drawing < 2; ++drawing) EXPECT_EQ(colorAt(kCenter, false), kBlack);
  EXPECT_EQ(log.count("cut"), 0);
  findObject("gone")->destroy();
  releaseUnusedResources();
  driver.frames(1);
  EXPECT_EQ(world().resources().loadedCount<Picture>(), 2) << "one being decoded is released too";

  EXPECT_EQ(colorAt(kCenter, false), (Color{1, 0, 0, 1}));
  EXPECT_EQ(log.count("cut"), 1);
}

}  // namespace
}  // namespace engine
