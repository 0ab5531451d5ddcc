#include "platform/video_file.h"

#include <gmock/gmock.h>

#include "support/log_watch.h"

namespace platform {
namespace {

constexpr const char* kClip = RESOURCE_DIR "/PatchRes/Movie/Mp4/opening.mp4";

TEST(VideoFile, AMomentLooksTheSameHoweverItIsReached) {
  VideoFile played(kClip);
  EXPECT_TRUE(played.moveTo(0));
  EXPECT_FALSE(played.moveTo(0.001));
  const Bitmap first = played.picture();
  for (const double moment : {1.0, 2.0, 3.0}) EXPECT_TRUE(played.moveTo(moment));

  VideoFile jumped(kClip);
  EXPECT_TRUE(jumped.moveTo(jumped.duration()));
  EXPECT_TRUE(jumped.moveTo(3));
  EXPECT_TRUE(jumped.picture().pixels == played.picture().pixels);
  EXPECT_TRUE(jumped.picture().pixels != first.pixels);

  EXPECT_TRUE(played.moveTo(0));
  EXPECT_TRUE(played.picture().pixels == first.pixels);
}

TEST(VideoFile, AShrunkPictureKeepsTheShapeAndComesAsPlanes) {
  VideoFile video(kClip);
  EXPECT_EQ(video.planes().size, glm::ivec2(0)) << "nothing is decoded before it is asked for";
  EXPECT_TRUE(video.moveTo(1));
  const glm::ivec2 full = video.size();
  EXPECT_EQ(video.pictureSize(), full);

  const auto expectPlanes = [&](glm::ivec2 size) {
    const Planes planes = video.planes();
    EXPECT_EQ(planes.size, size);
    const int widths[]{size.x, Planes::colourSize(size).x, Planes::colourSize(size).x};
    for (int plane = 0; plane < 3; ++plane) {
      EXPECT_NE(planes.rows[plane], nullptr);
      EXPECT_GE(planes.pitch[plane], widths[plane]) << "plane " << plane;
    }
  };
  expectPlanes(full);
  const Bitmap whole = video.picture();

  // Made again at once, though the moment is the same.
  video.shrinkTo(full / 4);
  EXPECT_TRUE(video.moveTo(1));
  EXPECT_EQ(video.pictureSize(), full / 4);
  expectPlanes(full / 4);
  // An odd size, whose colour planes take the last column and row whole.
  video.shrinkTo(full / 4 - 1);
  EXPECT_TRUE(video.moveTo(1));
  expectPlanes(full / 4 - 1);
  EXPECT_EQ(video.picture().size, full / 4 - 1);

  video.shrinkTo({full.x, full.y / 2});
  EXPECT_TRUE(video.moveTo(1));
  EXPECT_EQ(video.pictureSize(), full / 2);
  expectPlanes(full / 2);

  // Back to the decoder's own planes, in the same colours as before.
  video.shrinkTo(full);
  EXPECT_TRUE(video.moveTo(1));
  EXPECT_TRUE(video.picture().pixels == whole.pixels);
}

TEST(VideoModule, AMissingOneIsOneErrorAndOpensNothing) {
  test::LogWatch log;
  log.expect("No video can be played");
  const VideoModule missing("/nonexistent/" + std::string(kVideoModuleName));
  EXPECT_EQ(log.count("nonexistent"), 1);
  try {
    missing.open(kClip);
    ADD_FAILURE() << "a missing module opened a file";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("module is missing"));
  }
}

}  // namespace
}  // namespace platform
