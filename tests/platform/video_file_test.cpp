#include "platform/video_file.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bake/video/movie_writer.h"
#include "platform/files.h"
#include "platform/h264/mp4_index.h"
#include "platform/reference_video.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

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

TEST(VideoFile, PicturesAreTheReferenceDecodersAndShrunkOnesWithinALevelOfItsAreaFilter) {
  const auto reference = test::decodeWithFfmpeg(kClip);
  ASSERT_EQ(reference.size(), 120u);
  VideoFile video(kClip);
  for (const auto& [seconds, planes] : reference) {
    ASSERT_TRUE(video.moveTo(seconds));
    ASSERT_EQ(test::OwnPlanes::copy(video.planes()).mostApart(planes), 0) << "at " << seconds << " s";
  }
  // Back, from the key frame before each.
  for (int picture = static_cast<int>(reference.size()) - 2; picture >= 0; picture -= 9) {
    ASSERT_TRUE(video.moveTo(reference[picture].seconds));
    ASSERT_EQ(test::OwnPlanes::copy(video.planes()).mostApart(reference[picture].planes), 0) << picture;
  }

  // As for a window of 540x960, and an odd size, whose last column and row of colour are part covered.
  for (const glm::ivec2 most : {video.size() * 3 / 4, video.size() / 4 - 1}) {
    VideoFile shrunk(kClip);
    shrunk.shrinkTo(most);
    ASSERT_TRUE(shrunk.moveTo(0));
    const auto shrunkReference = test::decodeWithFfmpeg(kClip, shrunk.pictureSize());
    int mostApart = 0;
    for (std::size_t picture = 0; picture < reference.size(); picture += 7) {
      shrunk.moveTo(shrunkReference[picture].seconds);
      mostApart = std::max(mostApart,
                           test::OwnPlanes::copy(shrunk.planes()).mostApart(shrunkReference[picture].planes));
    }
    EXPECT_LE(mostApart, 1) << "at " << shrunk.pictureSize().x << "x" << shrunk.pictureSize().y;
  }
}

TEST(VideoFile, AClipWithBFramesIsRefusedAtOnce) {
  const test::TemporaryFolder folder;
  const auto file = folder.path() / "b-frames.mp4";
  constexpr glm::ivec2 kSize{96, 64};
  constexpr int kPictures = 45;
  {
    bake::MovieWriter writer(file, kSize.x, kSize.y, 30, 3);
    std::vector<std::uint32_t> pixels(std::size_t(kSize.x) * kSize.y);
    for (int picture = 0; picture < kPictures; ++picture) {
      // Stripes that drift, over a square that moves: enough alike from one picture to the next for B-frames.
      for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
          const bool square = std::abs(x - 20 - picture) < 12 && std::abs(y - 32) < 12;
          const auto stripe = static_cast<std::uint32_t>(((x + picture) / 4 % 2) * 120 + y);
          pixels[std::size_t(y) * kSize.x + x] =
              square ? 0xffe03020u : 0xff000000u | stripe << 8 | (255 - stripe);
        }
      }
      writer.add(pixels);
    }
    writer.finish();
  }
  // Its pictures are stored out of the order they are shown in, and FFmpeg shows them all.
  const std::string bytes = readFile(file).value();
  const auto stored = readVideoIndex(bytes.size(), [&](std::uint64_t offset, std::span<std::uint8_t> into) {
    std::copy_n(bytes.begin() + static_cast<long>(offset), into.size(), into.begin());
  });
  EXPECT_FALSE(std::is_sorted(stored.samples.begin(), stored.samples.end(),
                              [](const auto& a, const auto& b) { return a.shownAt < b.shownAt; }));
  EXPECT_EQ(test::decodeWithFfmpeg(file).size(), std::size_t{kPictures});
  try {
    VideoFile video(file);
    ADD_FAILURE() << "a clip with B-frames opened";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("B-frames"));
  }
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
