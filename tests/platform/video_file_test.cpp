/*
 * Tests playing a clip through `VideoFile`, reading its index with `readVideoIndex`, and loading
 * the module that does the decoding. Pictures are compared sample by sample with those FFmpeg
 * decodes from the same clip, at full size and shrunk. The index tests work on the clip's bytes in
 * memory, where single fields can be overwritten to make a bad file out of a good one.
 */
#include "platform/video_file.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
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
  // `moveTo` tells whether the picture changed. At 24 pictures a second the first lasts about
  // 0.042 s, so 0.001 s is still within it.
  EXPECT_FALSE(played.moveTo(0.001));
  const Bitmap first = played.picture();
  for (const double moment : {1.0, 2.0, 3.0}) EXPECT_TRUE(played.moveTo(moment));

  VideoFile jumped(kClip);
  // Going to the end first makes the move to 3 a step backwards, while `played` came to the same
  // moment going forwards.
  EXPECT_TRUE(jumped.moveTo(jumped.duration()));
  EXPECT_TRUE(jumped.moveTo(3));
  EXPECT_TRUE(jumped.picture().pixels == played.picture().pixels);
  // Without this, a decoder that gave the same picture at every moment would pass.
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
      // A pitch may exceed the width, as the decoder's rows can be padded, but a smaller one would
      // make rows overlap.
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
  // A quarter of 720x1280 less one is 179x319, whose colour planes are 90x160.
  EXPECT_TRUE(video.moveTo(1));
  expectPlanes(full / 4 - 1);
  EXPECT_EQ(video.picture().size, full / 4 - 1);

  // The size is a bound and not a shape to stretch to: 720x640 halves the height, so the width is
  // halved too, giving 360x640.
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
    // Each reference picture has a time of its own, so every move must report a new picture, the
    // first one included.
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
    // The reference is made at the size the file settled on, which can be smaller than `most`
    // because the shape is kept.
    const auto shrunkReference = test::decodeWithFfmpeg(kClip, shrunk.pictureSize());
    int mostApart = 0;
    // Every seventh picture, from 0 to 119, makes 18 comparisons for each size.
    for (std::size_t picture = 0; picture < reference.size(); picture += 7) {
      shrunk.moveTo(shrunkReference[picture].seconds);
      mostApart = std::max(mostApart,
                           test::OwnPlanes::copy(shrunk.planes()).mostApart(shrunkReference[picture].planes));
    }
    // One level is allowed for rounding, where the pictures at full size had to be equal.
    EXPECT_LE(mostApart, 1) << "at " << shrunk.pictureSize().x << "x" << shrunk.pictureSize().y;
  }
}

TEST(VideoFile, AClipWithBFramesIsRefusedAtOnce) {
  const test::TemporaryFolder folder;
  const auto file = folder.path() / "b-frames.mp4";
  constexpr glm::ivec2 kSize{96, 64};
  constexpr int kPictures = 45;
  {
    // The writer lives in a block of its own, so it is finished and destroyed before the file is
    // read back.
    bake::MovieWriter writer(file, kSize.x, kSize.y, 30, 3);
    std::vector<std::uint32_t> pixels(std::size_t(kSize.x) * kSize.y);
    for (int picture = 0; picture < kPictures; ++picture) {
      // Stripes that drift, over a square that moves: enough alike from one picture to the next for B-frames.
      for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
          // The square is 23 pixels wide, and its centre moves from column 20 to 64, so it stays
          // inside the picture throughout.
          const bool square = std::abs(x - 20 - picture) < 12 && std::abs(y - 32) < 12;
          // At most 120 + 63 = 183, so both this and 255 less it fit in one byte of the pixel.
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
  // Samples are listed in the order they are stored, so times that go back prove that the clip has
  // B-frames. Otherwise the refusal below could have another cause.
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

/// The opening clip's bytes, and where the body of each box of its index starts.
struct ClipBytes {
  std::string bytes = readFile(kClip).value();

  // The search starts at "moov", so the same letters earlier in the file are not found. A box
  // starts with four bytes of size and four of name, so its size lies at `body - 8` and its name
  // at `body - 4`.
  std::size_t body(std::string_view type) const {
    const std::size_t at = bytes.find(type, bytes.find("moov"));
    // Not a `runtime_error`, and thrown outside EXPECT_THROW when a case spoils the clip, so a
    // mistyped name fails the test and does not pass for a refusal.
    if (at == std::string::npos) throw std::logic_error("no such box");
    return at + type.size();
  }
  void put(std::size_t at, std::uint32_t value) {
    // Highest byte first, as MP4 stores numbers: 119 becomes 0, 0, 0, 119.
    for (int byte = 0; byte < 4; ++byte) bytes[at + byte] = static_cast<char>(value >> (24 - 8 * byte));
  }
  VideoIndex read() const {
    return readVideoIndex(bytes.size(), [&](std::uint64_t offset, std::span<std::uint8_t> into) {
      // Subtracting after the first comparison cannot wrap, while `offset + into.size()` could for
      // an offset near the largest.
      if (offset > bytes.size() || into.size() > bytes.size() - offset)
        throw std::runtime_error("past the end");
      std::copy_n(bytes.begin() + static_cast<long>(offset), into.size(), into.begin());
    });
  }
};

TEST(VideoIndex, TheClipsIndexGivesEveryPictureInTheFile) {
  const ClipBytes clip;
  const VideoIndex index = clip.read();
  EXPECT_EQ(index.size, glm::ivec2(720, 1280));
  ASSERT_EQ(index.samples.size(), 120u);
  EXPECT_EQ(index.lengthSize, 4);
  ASSERT_GT(index.parameterSets.size(), 4u);
  // Parameter sets are given with a start code before them, not with the length they have in the
  // file.
  EXPECT_THAT(std::vector(index.parameterSets.begin(), index.parameterSets.begin() + 4),
              testing::ElementsAre(0, 0, 0, 1));
  EXPECT_TRUE(index.samples.front().key);
  EXPECT_EQ(index.samples.front().offset, clip.bytes.find("mdat") + 4);
  for (std::size_t n = 1; n < index.samples.size(); ++n) {
    // The samples of this clip lie back to back from the start of "mdat", so a wrong size or chunk
    // offset shows as a gap or an overlap.
    EXPECT_EQ(index.samples[n].offset, index.samples[n - 1].offset + index.samples[n - 1].size);
    EXPECT_GT(index.samples[n].shownAt, index.samples[n - 1].shownAt);
  }
  EXPECT_LE(index.samples.back().offset + index.samples.back().size, clip.bytes.size());
  EXPECT_EQ(double(index.duration) / index.timeScale, 120 / 24.0);

  // The same, marked as one that may carry parameter sets among its pictures.
  ClipBytes marked;
  marked.bytes.replace(marked.body("avc1") - 4, 4, "avc3");
  EXPECT_EQ(marked.read().samples.size(), 120u);
}

TEST(VideoIndex, ABadOneIsAnErrorWhateverItGetsWrong) {
  // Each case changes one thing in a good clip. In the tables, the body starts with four bytes of
  // version and flags, so the entry count of "stco" is at 4 and its first entry at 8. "stsz" has a
  // common sample size at 4, then the count at 8 and the first size at 12.
  const struct {
    const char* what;
    std::function<void(ClipBytes&)> spoil;
  } cases[]{
      {"cut short within the index", [](ClipBytes& clip) { clip.bytes.resize(clip.body("stsz")); }},
      {"no index", [](ClipBytes& clip) { clip.bytes.resize(clip.bytes.find("moov") - 4); }},
      {"a box larger than the file", [](ClipBytes& clip) { clip.put(clip.body("moov") - 8, 0xfffffff0); }},
      {"a wide box larger than the file",
       [](ClipBytes& clip) {
         // A size of 1 says that a size of 64 bits follows the name; the next line sets its upper
         // half.
         clip.put(clip.body("moov") - 8, 1);
         clip.put(clip.body("moov"), 0x7fffffff);
       }},
      {"a box larger than its parent", [](ClipBytes& clip) { clip.put(clip.body("stsd") - 8, 0x10000); }},
      {"a box smaller than its header", [](ClipBytes& clip) { clip.put(clip.body("stts") - 8, 3); }},
      {"a chunk past the end", [](ClipBytes& clip) { clip.put(clip.body("stco") + 8, 0xfffffff0); }},
      {"a chunk running past the end",
       [](ClipBytes& clip) { clip.put(clip.body("stco") + 8, clip.bytes.size() - 100); }},
      {"more chunks than the box holds",
       [](ClipBytes& clip) { clip.put(clip.body("stco") + 4, 0x40000000); }},
      {"more samples than bytes",
       [](ClipBytes& clip) {
         // With a common size of 1 there is no table to run out of, so only the length of the file
         // can show that the count is too large.
         clip.put(clip.body("stsz") + 4, 1);
         clip.put(clip.body("stsz") + 8, 0xffffffff);
       }},
      {"more sizes than the box holds", [](ClipBytes& clip) { clip.put(clip.body("stsz") + 8, 0x10000000); }},
      {"an empty sample", [](ClipBytes& clip) { clip.put(clip.body("stsz") + 12, 0); }},
      {"too few times", [](ClipBytes& clip) { clip.put(clip.body("stts") + 8, 119); }},
      {"samples outside the chunks", [](ClipBytes& clip) { clip.put(clip.body("stsc") + 12, 119); }},
      {"no run of samples in the only chunk", [](ClipBytes& clip) { clip.put(clip.body("stsc") + 8, 2); }},
      {"a first picture that is no key frame", [](ClipBytes& clip) { clip.put(clip.body("stss") + 8, 2); }},
      {"no time scale", [](ClipBytes& clip) { clip.put(clip.body("mdhd") + 12, 0); }},
      {"no size", [](ClipBytes& clip) { clip.put(clip.body("avc1") + 24, 0); }},
      {"no parameter sets", [](ClipBytes& clip) { clip.bytes.replace(clip.body("avcC") - 4, 4, "free"); }},
      {"parameter sets past their box", [](ClipBytes& clip) { clip.put(clip.body("avcC") + 6, 0xffff0000); }},
      {"no video", [](ClipBytes& clip) { clip.bytes.replace(clip.body("hdlr") + 8, 4, "soun"); }},
      {"not H.264", [](ClipBytes& clip) { clip.bytes.replace(clip.body("avc1") - 4, 4, "hvc1"); }},
  };
  for (const auto& [what, spoil] : cases) {
    // A new copy for each case, so that no damage carries over to the next.
    ClipBytes clip;
    spoil(clip);
    EXPECT_THROW(clip.read(), std::runtime_error) << what;
  }
}

TEST(VideoModule, AMissingOneIsOneErrorAndOpensNothing) {
  test::LogWatch log;
  log.expect("No video can be played");
  // Constructing it without the module logs the error but does not throw; the exception comes only
  // when a file is opened.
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
