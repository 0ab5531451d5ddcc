/*
 * Builds the index of an MP4 file's first H.264 track: the place, size, time and key flag of its
 * samples, along with its parameter sets. `readVideoIndex` loads the movie box into memory, and
 * the boxes found in it are views of that buffer. The sizes are read first, since they fix how
 * many samples the times, keys and chunks then fill in. Tables that are cut short or contradict
 * the file throw through `fail`. `appendUnits` turns the bytes of one sample into units with start
 * codes.
 */
#include "platform/h264/mp4_index.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace platform {
namespace {

[[noreturn]] void fail(const char* why) { throw std::runtime_error(why); }

std::uint64_t checkedAdd(std::uint64_t a, std::uint64_t b) {
  std::uint64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) fail("its index overflows");
  return sum;
}

std::int64_t checkedAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) fail("its times overflow");
  return sum;
}

/// Reads big-endian fields from a span, never past its end.
class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t left() const { return bytes_.size() - at_; }
  std::span<const std::uint8_t> take(std::uint64_t count) {
    // Compared with what is left rather than added to `at_`, since a 64-bit count from the file
    // could wrap the sum.
    if (count > left()) fail("a box of its index is cut short");
    const auto taken = bytes_.subspan(at_, count);
    at_ += count;
    return taken;
  }
  void skip(std::uint64_t count) { take(count); }
  std::uint64_t number(int bytes) {
    std::uint64_t value = 0;
    // The most significant byte comes first: 0, 0, 1, 2 make 258.
    for (const std::uint8_t byte : take(bytes)) value = value << 8 | byte;
    return value;
  }
  std::uint8_t u8() { return static_cast<std::uint8_t>(number(1)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(number(4)); }
  std::uint64_t u64() { return number(8); }
  /// The version of a full box; its flags are skipped.
  int version() {
    const int version = u8();
    skip(3);
    return version;
  }
  /// A count of entries of `entrySize` bytes each, which must all be there.
  std::uint32_t count(std::size_t entrySize) {
    const std::uint32_t entries = u32();
    // Divided rather than multiplied, so that no count can overflow. A caller may size a vector by
    // the result, as the bytes present bound it.
    if (entries > left() / entrySize) fail("a table of its index runs past its box");
    return entries;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

using Type = std::array<char, 4>;
// The array's length admits only four characters and the closing zero, so that a name of another
// length does not compile.
constexpr Type type(const char (&name)[5]) { return {name[0], name[1], name[2], name[3]}; }

struct Box {
  Type type{};
  std::span<const std::uint8_t> body;
};

/// The boxes one after another in `bytes`.
std::vector<Box> boxesIn(std::span<const std::uint8_t> bytes) {
  std::vector<Box> boxes;
  Cursor cursor(bytes);
  // Up to 7 bytes left at the end cannot hold a header and are ignored.
  while (cursor.left() >= 8) {
    const std::size_t start = bytes.size() - cursor.left();
    std::uint64_t size = cursor.u32();
    Box box;
    const auto name = cursor.take(4);
    std::copy(name.begin(), name.end(), box.type.begin());
    std::uint64_t header = 8;
    // A size of 1 says that a 64-bit one follows the name, and 0 that the box runs to the end of
    // what holds it. The size counts the header too: 24 with a header of 8 leaves a body of 16.
    if (size == 1) {
      size = cursor.u64();
      header = 16;
    } else if (size == 0) {
      size = bytes.size() - start;
    }
    // Must come before the unsigned subtraction below, which would wrap for a size of 4.
    if (size < header) fail("a box of its index is smaller than its header");
    box.body = cursor.take(size - header);
    boxes.push_back(box);
  }
  return boxes;
}

std::optional<Box> find(std::span<const std::uint8_t> bytes, Type wanted) {
  // The whole level is parsed before the search, so a malformed box throws even when it lies after
  // the one wanted.
  for (const Box& box : boxesIn(bytes)) {
    if (box.type == wanted) return box;
  }
  return std::nullopt;
}

Box need(std::span<const std::uint8_t> bytes, Type wanted) {
  auto box = find(bytes, wanted);
  if (!box) fail("its index lacks a box");
  return *box;
}

/// The movie box, found among the file's own without reading what lies between.
std::vector<std::uint8_t> readMovieBox(std::uint64_t fileSize, const ReadBytes& read) {
  // Larger than the index of hours of pictures.
  constexpr std::uint64_t kLargest = 64 << 20;
  std::uint64_t at = 0;
  while (fileSize - at >= 8) {
    std::array<std::uint8_t, 16> header{};
    // Sixteen bytes leave room for a 64-bit size, but a box that starts in the file's last 8 to 15
    // bytes has only the short header to read.
    const std::size_t headerRead = fileSize - at >= 16 ? 16 : 8;
    read(at, std::span(header).first(headerRead));
    Cursor cursor{std::span(header).first(headerRead)};
    std::uint64_t size = cursor.u32();
    const auto name = cursor.take(4);
    std::uint64_t headerSize = 8;
    if (size == 1) {
      if (headerRead < 16) fail("a box of the file is cut short");
      size = cursor.u64();
      headerSize = 16;
    } else if (size == 0) {
      size = fileSize - at;
    }
    // Keeps `at` within the file, so that `fileSize - at` cannot wrap. Each box also moves `at` on
    // by 8 bytes or more, so the loop ends.
    if (size < headerSize || size > fileSize - at) fail("a box of the file runs past its end");
    if (std::equal(name.begin(), name.end(), "moov")) {
      // Checked before the buffer is made, so that a size from the file cannot claim more than 64
      // MiB.
      if (size - headerSize > kLargest) fail("its index is too large");
      std::vector<std::uint8_t> body(size - headerSize);
      read(at + headerSize, body);
      return body;
    }
    at += size;
  }
  fail("it has no index");
}

struct Track {
  std::uint32_t timeScale = 0;
  std::uint64_t duration = 0;
  std::int64_t firstShown = 0;  ///< Where the edit list starts the track.
  // A view of the movie box's bytes, valid only as long as they are kept.
  Box sampleTables;
};

/// The track's sample description, when it is H.264 with its parameter sets beside it.
bool readDescription(std::span<const std::uint8_t> stsd, VideoIndex& index) {
  Cursor cursor(stsd);
  cursor.version();
  // False means a track of another kind, which the caller passes over; a broken H.264 description
  // throws instead.
  if (cursor.u32() == 0) return false;
  // The cursor has just read these 8 bytes, the version, flags and count, so the subspan starts
  // within the box.
  const auto entries = boxesIn(stsd.subspan(8));
  // avc3 may carry its parameter sets among the pictures as well.
  if (entries.empty() || (entries.front().type != type("avc1") && entries.front().type != type("avc3")))
    return false;

  Cursor entry(entries.front().body);
  // The reserved fields and the reference index, then those of a picture.
  entry.skip(24);
  index.size.x = entry.u16();
  index.size.y = entry.u16();
  entry.skip(50);
  constexpr int kLargestSide = 8192;
  if (index.size.x < 1 || index.size.y < 1 || index.size.x > kLargestSide || index.size.y > kLargestSide) {
    fail("its pictures have no size that can be shown");
  }
  // The fields above take 24 + 2 + 2 + 50 = 78 bytes, and the entry's own boxes follow them.
  const auto configuration = find(entries.front().body.subspan(78), type("avcC"));
  if (!configuration) fail("its parameter sets are missing");

  Cursor avcc(configuration->body);
  avcc.skip(4);
  // The low two bits hold the length size less one: 0xff gives 4.
  index.lengthSize = (avcc.u8() & 3) + 1;
  if (index.lengthSize == 3) fail("its unit lengths are of a size that is not allowed");
  const auto addSets = [&](int sets) {
    for (int set = 0; set < sets; ++set) {
      // Each set lies behind a 16-bit length, which a start code replaces, in the same form that
      // `appendUnits` gives to the units of a sample.
      const auto bytes = avcc.take(avcc.u16());
      index.parameterSets.insert(index.parameterSets.end(), {0, 0, 0, 1});
      index.parameterSets.insert(index.parameterSets.end(), bytes.begin(), bytes.end());
    }
  };
  // The count of sequence sets shares its byte with three reserved bits; that of the picture sets,
  // read next, has a whole byte.
  addSets(avcc.u8() & 0x1f);
  addSets(avcc.u8());
  return true;
}

/// Where the first edit starts within the track: with pictures shown out of order, the first is late.
std::int64_t firstEdit(std::span<const std::uint8_t> trak) {
  const auto edits = find(trak, type("edts"));
  const auto list = edits ? find(edits->body, type("elst")) : std::nullopt;
  if (!list) return 0;
  Cursor cursor(list->body);
  const bool wide = cursor.version() == 1;
  // An entry is a duration, a start and a rate: 8 + 8 + 4 bytes in version 1, otherwise 4 + 4 + 4.
  for (std::uint32_t entries = cursor.count(wide ? 20 : 12); entries > 0; --entries) {
    cursor.skip(wide ? 8 : 4);
    // Read as signed, so that 0xffffffff becomes -1, the mark of an empty edit, and not a start
    // far ahead.
    const std::int64_t start = wide ? static_cast<std::int64_t>(cursor.u64())
                                    : std::int64_t{static_cast<std::int32_t>(cursor.u32())};
    cursor.skip(4);
    // An empty edit, a pause before the track begins, is not kept.
    if (start >= 0) return start;
  }
  return 0;
}

std::optional<Track> readTrack(std::span<const std::uint8_t> trak, VideoIndex& index) {
  const Box media = need(trak, type("mdia"));
  Cursor handler(need(media.body, type("hdlr")).body);
  handler.skip(8);
  const auto kind = handler.take(4);
  if (!std::equal(kind.begin(), kind.end(), "vide")) return std::nullopt;

  Track track;
  track.sampleTables = need(need(media.body, type("minf")).body, type("stbl"));
  if (!readDescription(need(track.sampleTables.body, type("stsd")).body, index)) return std::nullopt;

  Cursor header(need(media.body, type("mdhd")).body);
  const bool wide = header.version() == 1;
  // Past the times of creation and modification, of 8 bytes each in version 1 and otherwise 4.
  header.skip(wide ? 16 : 8);
  track.timeScale = header.u32();
  track.duration = wide ? header.u64() : header.u32();
  if (track.timeScale == 0) fail("its time scale is zero");
  track.firstShown = firstEdit(trak);
  return track;
}

void readSizes(std::span<const std::uint8_t> tables, std::uint64_t fileSize,
               std::vector<VideoSample>& samples) {
  Cursor sizes(need(tables, type("stsz")).body);
  sizes.version();
  const std::uint32_t sameSize = sizes.u32();
  // With one size for all, no table follows that could bear out the count, so only the limits
  // below bound it.
  const std::uint32_t count = sameSize ? sizes.u32() : sizes.count(4);
  // Half a day of pictures at 24 a second, and pictures far larger than any clip's: beyond them, the index
  // would cost more memory than a clip is worth.
  constexpr std::uint32_t kMostSamples = 1 << 20;
  constexpr std::uint32_t kLargestSample = 64 << 20;
  if (count == 0) fail("it holds no picture");
  if (count > kMostSamples) fail("it holds too many pictures");
  // Each sample takes a byte at least, so there are no more of them than of bytes.
  if (sameSize && count > fileSize / sameSize) fail("its samples are larger than the file");
  samples.resize(count);
  for (VideoSample& sample : samples) {
    sample.size = sameSize ? sameSize : sizes.u32();
    if (sample.size == 0) fail("it has an empty sample");
    if (sample.size > kLargestSample) fail("it has a sample too large for a picture");
  }
}

/// Gives each sample in turn the value of its run, from a table of runs of samples; how many it reached.
template <class Apply>
std::size_t forEachInRuns(Cursor cursor, std::vector<VideoSample>& samples, Apply apply) {
  std::size_t reached = 0;
  // Runs of (2, 10) and (1, 20) give the first two samples 10 and the third 20. Stopping at the
  // last sample keeps a huge run from looping on. The cursor is a copy that the caller has moved
  // past the version.
  for (std::uint32_t entries = cursor.count(8); entries > 0 && reached < samples.size(); --entries) {
    const std::uint32_t run = cursor.u32();
    const std::uint32_t value = cursor.u32();
    for (std::uint32_t n = 0; n < run && reached < samples.size(); ++n) apply(samples[reached++], value);
  }
  return reached;
}

void readTimes(std::span<const std::uint8_t> tables, std::int64_t firstShown,
               std::vector<VideoSample>& samples) {
  Cursor times(need(tables, type("stts")).body);
  times.version();
  std::int64_t decodedAt = 0;
  const std::size_t timed = forEachInRuns(times, samples, [&](VideoSample& sample, std::uint32_t delta) {
    // Until the offsets shift it, a sample's time is the sum of the deltas before it: with 512 for
    // each, 0, 512, 1024.
    sample.shownAt = decodedAt;
    decodedAt = checkedAdd(decodedAt, std::int64_t{delta});
  });
  if (timed < samples.size()) fail("its samples lack times");

  if (const auto offsets = find(tables, type("ctts"))) {
    Cursor cursor(offsets->body);
    const bool signedOffsets = cursor.version() == 1;
    // The number reached is not checked here, unlike that of the times: samples past the table's
    // end keep an offset of 0.
    forEachInRuns(cursor, samples, [&](VideoSample& sample, std::uint32_t raw) {
      // Version 0 is unsigned as written, though writers put negative offsets there too.
      const std::int64_t offset = signedOffsets || raw > 0x7fffffffu
                                      ? std::int64_t{static_cast<std::int32_t>(raw)}
                                      : std::int64_t{raw};
      sample.shownAt = checkedAdd(sample.shownAt, offset);
    });
  }
  // The least value has no positive counterpart, so negating it below would overflow.
  if (firstShown == std::numeric_limits<std::int64_t>::min()) fail("its times overflow");
  // With a first edit at 1024, a picture decoded at 0 with an offset of 1024 is shown at 0. One
  // that comes before the edit gets a negative time.
  for (VideoSample& sample : samples) sample.shownAt = checkedAdd(sample.shownAt, -firstShown);
}

void readKeys(std::span<const std::uint8_t> tables, std::vector<VideoSample>& samples) {
  const auto keys = find(tables, type("stss"));
  // Without the table every sample is a key frame.
  if (!keys) {
    for (VideoSample& sample : samples) sample.key = true;
    return;
  }
  Cursor cursor(keys->body);
  cursor.version();
  for (std::uint32_t entries = cursor.count(4); entries > 0; --entries) {
    const std::uint32_t number = cursor.u32();
    // The numbers count from 1, and those outside the samples are passed over.
    if (number >= 1 && number <= samples.size()) samples[number - 1].key = true;
  }
  // Decoding can only begin at a key frame, so the first sample has to be one.
  if (!samples.front().key) fail("its first picture is no key frame");
}

std::vector<std::uint64_t> readChunks(std::span<const std::uint8_t> tables) {
  const auto narrow = find(tables, type("stco"));
  Cursor cursor(narrow ? narrow->body : need(tables, type("co64")).body);
  cursor.version();
  const int width = narrow ? 4 : 8;
  std::vector<std::uint64_t> chunks(cursor.count(width));
  for (auto& chunk : chunks) chunk = cursor.number(width);
  return chunks;
}

/// Where each sample lies: the chunks hold them in runs, one after another.
void placeSamples(std::span<const std::uint8_t> tables, std::uint64_t fileSize,
                  std::vector<VideoSample>& samples) {
  const std::vector<std::uint64_t> chunks = readChunks(tables);
  Cursor runs(need(tables, type("stsc")).body);
  runs.version();
  std::uint32_t runsLeft = runs.count(12);
  // The chunk, counted from 1, where the next run starts.
  const auto nextRun = [&]() -> std::uint64_t {
    // Reads through a copy of the cursor, so that `runs` stays at the entry. Once the entries are
    // used up, the largest number keeps the last run in force for the chunks that remain.
    return runsLeft > 0 ? Cursor(runs).u32() : std::numeric_limits<std::uint64_t>::max();
  };
  std::size_t placed = 0;
  std::uint32_t perChunk = 0;
  for (std::uint64_t chunk = 1; chunk <= chunks.size() && placed < samples.size(); ++chunk) {
    // A run holds until the next one starts: with (1, 3) and (3, 2), chunks 1 and 2 hold 3 samples
    // each, and those from 3 on hold 2. Chunks before the first run hold none, as `perChunk` is
    // still 0.
    while (nextRun() <= chunk) {
      const std::uint32_t first = runs.u32();
      perChunk = runs.u32();
      runs.skip(4);
      --runsLeft;
      // The starts have to rise: after a run from chunk 3, another from 3 or 2 throws.
      if (nextRun() <= first) fail("its chunks are out of order");
    }
    std::uint64_t at = chunks[chunk - 1];
    for (std::uint32_t n = 0; n < perChunk && placed < samples.size(); ++n) {
      VideoSample& sample = samples[placed++];
      sample.offset = at;
      // The next sample of the chunk begins where this one ends, which is why the sizes must have
      // been read.
      at = checkedAdd(at, std::uint64_t{sample.size});
      if (at > fileSize) fail("a sample lies past the end of the file");
    }
  }
  if (placed < samples.size()) fail("its samples lie outside its chunks");
}

}  // namespace

// Adds to what the stream already holds, and when a damaged unit throws, the units before it stay
// there. With lengths of 4 bytes, a unit of two bytes stored behind 0, 0, 0, 2 comes out behind 0,
// 0, 0, 1.
void appendUnits(std::span<const std::uint8_t> sample, int lengthSize, std::vector<std::uint8_t>& stream) {
  const auto length = static_cast<std::size_t>(lengthSize);
  for (std::size_t at = 0; at < sample.size();) {
    if (sample.size() - at < length) fail("a sample is cut short");
    std::size_t unit = 0;
    for (std::size_t byte = 0; byte < length; ++byte) unit = unit << 8 | sample[at + byte];
    at += length;
    // Compared with what is left, so that `at + unit` below cannot run past the sample.
    if (unit == 0 || unit > sample.size() - at) fail("a sample is damaged");
    stream.insert(stream.end(), {0, 0, 0, 1});
    stream.insert(stream.end(), sample.begin() + static_cast<std::ptrdiff_t>(at),
                  sample.begin() + static_cast<std::ptrdiff_t>(at + unit));
    at += unit;
  }
}

VideoIndex readVideoIndex(std::uint64_t fileSize, const ReadBytes& read) {
  const std::vector<std::uint8_t> movie = readMovieBox(fileSize, read);
  for (const Box& box : boxesIn(movie)) {
    if (box.type != type("trak")) continue;
    VideoIndex index;
    const auto track = readTrack(box.body, index);
    if (!track) continue;
    index.timeScale = track->timeScale;
    index.duration = track->duration;
    // Still a view of `movie`, which has to outlive the four calls below; the index itself keeps
    // only values copied out.
    const auto tables = track->sampleTables.body;
    readSizes(tables, fileSize, index.samples);
    readTimes(tables, track->firstShown, index.samples);
    readKeys(tables, index.samples);
    placeSamples(tables, fileSize, index.samples);
    return index;
  }
  fail("it holds no H.264 video");
}

}  // namespace platform
