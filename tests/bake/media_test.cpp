/*
 * Checks sound and video from notation to finished file. The first tests call the score reader and
 * the synthesiser directly; the others bake sheets and open the results with libsndfile and
 * libavformat, so that pitch, level, size and duration are measured on the encoded file.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <sndfile.hh>

#include "bake/bake_fixture.h"
#include "bake/sound/synthesiser.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

std::string soundSheet(const std::string& body, const std::string& partials = "1:1") {
  return R"(<Sheet><Table name="instruments"><Row name="sine" partials=")" + partials + "\"/></Table>\n" +
         body + "</Sheet>";
}

TEST(Score, ReadsHoldsRestsAndChords) {
  // The bar line takes no step, "-" lengthens the chord to two steps, and the "-" after the rest
  // stays silent, so F#5 starts at step 4.
  const Line melody = readMelody("C4+Eb4 - | . - F#5");
  EXPECT_THAT(melody.notes, ElementsAre(Note{0, 2, 60}, Note{0, 2, 63}, Note{4, 1, 78}));
  EXPECT_EQ(melody.steps, 5);
  // The pattern is played once per chord and counts chord tones from the root. Am from A3 is 57,
  // 60, 64, so tone 2 is 60 and tone 4 is the root an octave up, 69. G7 has a fourth tone of its
  // own, 65.
  EXPECT_THAT(readAccompaniment("Am G7", "2 4", 3).notes,
              ElementsAre(Note{0, 1, 60}, Note{1, 1, 69}, Note{2, 1, 59}, Note{3, 1, 65}));
}

TEST(Synthesiser, ALoopKeepsItsLengthAndItsLastNoteRingsIntoItsStart) {
  const Track track{.instrument = {.partials = {{}}, .release = 0.5f}, .line = readMelody(". A4")};
  const std::vector<float> samples = synthesise({.tracks = {track}, .stepSeconds = 0.5f, .loops = true});
  ASSERT_EQ(samples.size(), kSampleRate);
  // The loop opens with a rest, so sound in its first hundredth of a second can only be the
  // release of A4 carried over the end.
  EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + kSampleRate / 100), 0.1f);
}

TEST_F(Bake, AnEffectSoundsAtItsPitchAndLevelAndFollowsItsInstrument) {
  const std::string effect =
      R"(<Effect path="a" step="1" peak=".3"><Track instrument="sine" transpose="12">A3</Track></Effect>)";
  put("sound/a.xml", soundSheet(effect));
  ASSERT_EQ(error(), "");

  std::vector<float> second(kSampleRate);
  ASSERT_EQ(SndfileHandle((tree / "a.ogg").c_str()).read(second.data(), kSampleRate), kSampleRate);
  int cycles = 0;
  // Counts upward zero crossings, one per cycle of a sine. A3 is 220 Hz, and 12 semitones up make
  // it 440.
  for (size_t i = 1; i < second.size(); ++i) cycles += second[i - 1] < 0 && second[i] >= 0;
  EXPECT_NEAR(cycles, 440, 3);
  EXPECT_NEAR(std::ranges::max(second), 0.3, 0.03);

  // The effect's own text is the same; only the instrument's partials differ, and that must be
  // enough to make it again.
  put("sound/a.xml", soundSheet(effect, "2:1"));
  EXPECT_EQ(bake().made, 1);
}

TEST_F(Bake, AFaultyTuneIsReportedWithItsLine) {
  // Three steps against two do not repeat evenly. The chord name is complained of in the case that
  // has a pattern to play it.
  const std::pair<std::string, std::string> cases[]{
      {R"(<Track instrument="kazoo">C4</Track>)", "kazoo"},
      {R"(<Track instrument="sine">H4</Track>)", "H4"},
      {R"(<Track instrument="sine">C4+</Track>)", "no note"},
      {R"(<Track instrument="sine" pattern="1"/>)", "Cmaj"},
      {R"(<Track instrument="sine">C4 - -</Track><Track instrument="sine">C4 -</Track>)", "evenly"},
      {"", "no steps"},
  };
  for (const auto& [tracks, complaint] : cases) {
    put("sound/a.xml", soundSheet(R"(<Music path="a" chords="Cmaj">)" + tracks + "</Music>"));
    EXPECT_THAT(error(), AllOf(HasSubstr("a.xml:2"), HasSubstr(complaint)));
  }
}

TEST_F(Bake, AClipIsAnMp4WithEveryFrame) {
  putSheet(R"(<Part name="dot"><circle r="{i}"/></Part>)");
  // The part lives in an art sheet and reads the i of the loop that uses it.
  put("video/a.xml",
      R"(<Sheet><Clip path="a" size="36,64"><For i="1..12"><Frame><Use part="dot"/></Frame></For></Clip></Sheet>)");
  ASSERT_EQ(error(), "");

  AVFormatContext* movie = nullptr;
  ASSERT_EQ(avformat_open_input(&movie, (tree / "a.mp4").c_str(), nullptr, nullptr), 0);
  const AVStream& stream = *movie->streams[0];
  EXPECT_EQ(stream.codecpar->width, 36);
  EXPECT_EQ(stream.nb_frames, 12);
  // 12 frames in half a second are 24 frames a second.
  EXPECT_NEAR(stream.duration * av_q2d(stream.time_base), 0.5, 0.001);
  avformat_close_input(&movie);
}

}  // namespace
}  // namespace bake
