/*
 * Checks sounds against a record of what was played, and video clips by the state of the player
 * and the colour in the middle of the window. Video runs on frame time, which the driver advances
 * without waiting for the real clock, while loading of the video module goes on in real time
 * beside it. The tests therefore step frames to move a clip and sleep only where they wait for
 * that loading.
 */
#include <chrono>
#include <thread>

#include "platform/files.h"
#include "platform/video_file.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Vec2 kCenter{360, 640};

class MediaTest : public test::EngineTest {
 protected:
  const std::string clip = platform::readFile(RESOURCE_DIR "/PatchRes/Movie/Mp4/opening.mp4").value();
  // The waits below are set around this length: 0.2 seconds short of it the clip must still run,
  // and 0.2 past it the clip must have ended.
  static constexpr float kClipSeconds = 5;
};

TEST_F(MediaTest, ANewSoundCutsOffTheOldAndAMissingOneLeavesSilence) {
  resources.write("a.ogg", "");
  resources.write("b.mp3", "");
  start(R"(<Audio loop="true" volume="0.5"/>)");
  AudioSource& source = driver.the<AudioSource>();
  source.play("a");
  source.play("b");
  // The volume is cut to the top of its range, 1, and reaches the sound now playing. The one
  // already stopped keeps the 0.5 it was started with.
  source.setVolume(7);
  ASSERT_EQ(audio.played().size(), 2);
  EXPECT_TRUE(audio.played()[0].stopped);
  EXPECT_EQ(audio.played()[0].volume, 0.5f);
  EXPECT_FALSE(audio.played()[1].stopped);
  EXPECT_EQ(audio.played()[1].volume, 1);

  log.expect("nowhere");
  source.play("nowhere");
  EXPECT_TRUE(audio.played()[1].stopped);
}

TEST_F(MediaTest, AClipPlaysByFrameTimeAndShowsNothingOnceReleased) {
  resources.write("clip.mp4", clip);
  start(R"(<Canvas><Video clip="clip" anchor="fill"/></Canvas>)");
  VideoPlayer& video = driver.the<VideoPlayer>();
  video.prepare();
  EXPECT_TRUE(video.isPrepared());
  // Prepared is not yet shown: the screen stays black until the clip plays.
  EXPECT_EQ(colorAt(kCenter), kBlack);

  video.play();
  driver.wait(kClipSeconds - 0.2f);
  EXPECT_TRUE(video.isPlaying());
  driver.wait(0.4f);
  EXPECT_FALSE(video.isPlaying());
  EXPECT_NE(colorAt(kCenter), kBlack) << "the last frame stays";
  video.releaseTexture();
  EXPECT_EQ(colorAt(kCenter), kBlack);

  video.loop = true;
  video.play();
  driver.wait(kClipSeconds + 1);
  EXPECT_TRUE(video.isPlaying());
}

TEST_F(MediaTest, AClipAskedForPlaysFromTheStartOnceTheModuleHasLoadedBesideTheFrames) {
  // Undoes the hold when the test ends, even through a failed assertion, so that later tests do
  // not find the loading still held.
  struct HeldUntilStarted {
    HeldUntilStarted() { platform::holdVideoLoading(); }
    ~HeldUntilStarted() { platform::loadVideoWhereNeeded(); }
  } held;
  resources.write("clip.mp4", clip);
  start(R"(<Canvas><Video clip="clip" anchor="fill"/></Canvas>)");
  VideoPlayer& video = driver.the<VideoPlayer>();

  video.prepare();
  video.play();
  driver.wait(1);
  EXPECT_TRUE(video.isPlaying());
  EXPECT_FALSE(video.isPrepared()) << "the frames went on while the loading was held";
  // Until here a second of frames has passed with the clip asked for but not begun. Had that
  // second counted, the clip would be over before the 4.8 seconds checked below.
  platform::startLoadingVideo();

  // Each round loads the module anew: the last one let it go once its clip had played.
  for (int round = 0; round < 3; ++round) {
    if (round > 0) video.play();
    while (!platform::VideoClaim().ready()) {
      EXPECT_TRUE(video.isPlaying()) << "it waits without holding up the frames";
      // The frame step shows that the game goes on, and the short sleep gives the loading real
      // time to finish. Neither would do for the other.
      driver.wait(0.05f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    driver.wait(kClipSeconds - 0.2f);
    EXPECT_TRUE(video.isPlaying()) << "it plays from the start once loaded";
    driver.wait(0.4f);
    EXPECT_FALSE(video.isPlaying());
    EXPECT_NE(colorAt(kCenter), kBlack) << "the last frame stays";
  }
}

TEST_F(MediaTest, ABadClipIsOneLineAndHoldsNothingUp) {
  std::string blanked = clip;
  // Skips the four letters of the tag, so the file keeps its structure and only the data after it
  // turns to zeros. The clip can then be opened but not decoded.
  std::fill_n(blanked.begin() + static_cast<long>(clip.find("mdat")) + 4, clip.size() / 2, '\0');
  resources.write("blanked.mp4", blanked);
  resources.write("garbage.mp4", "This is no clip.");
  start(R"(<Canvas><Video anchor="fill"/></Canvas>)");
  VideoPlayer& video = driver.the<VideoPlayer>();

  for (const char* name : {"absent", "garbage", "blanked"}) {
    log.expect(name);
    video.setClip(name);
    // The second attempt must not report the same clip again. A clip that failed still counts as
    // prepared, so that whoever waits for it can go on.
    for (int attempt = 0; attempt < 2; ++attempt) {
      video.play();
      world().draw();
    }
    EXPECT_TRUE(video.isPrepared());
    EXPECT_FALSE(video.isPlaying());
    EXPECT_EQ(log.count(name), 1);
  }
}

}  // namespace
}  // namespace engine
