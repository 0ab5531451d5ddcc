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

TEST(VideoFile, AShrunkPictureKeepsTheShapeAndComesInBands) {
  VideoFile video(kClip);
  EXPECT_TRUE(video.moveTo(1));
  const glm::ivec2 full = video.size();
  EXPECT_EQ(video.pictureSize(), full);

  // Made again at once, though the moment is the same.
  video.shrinkTo(full / 4);
  EXPECT_TRUE(video.moveTo(1));
  EXPECT_EQ(video.pictureSize(), full / 4);
  int rows = 0;
  video.readPicture([&](const Bitmap& band, int top) {
    EXPECT_EQ(top, rows);
    EXPECT_EQ(band.size.x, full.x / 4);
    rows += band.size.y;
  });
  EXPECT_EQ(rows, full.y / 4);

  video.shrinkTo({full.x, full.y / 2});
  EXPECT_TRUE(video.moveTo(1));
  EXPECT_EQ(video.pictureSize(), full / 2);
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
