// The video module: the H.264 decoder is loaded only with it.

#include "platform/video_decoder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wels/codec_api.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <glm/common.hpp>

#include "platform/h264/area_scaler.h"
#include "platform/h264/mp4_index.h"
#include "platform/owned.h"

namespace platform {
namespace {

[[noreturn]] void fail(const char* why) { throw std::runtime_error(why); }

class OpenFile {
 public:
  explicit OpenFile(const std::filesystem::path& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat status {};
    if (fd_ < 0 || fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) fail("it cannot be opened");
    size_ = static_cast<std::uint64_t>(status.st_size);
  }
  ~OpenFile() {
    if (fd_ >= 0) close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::uint64_t size() const { return size_; }
  void read(std::uint64_t offset, std::span<std::uint8_t> into) const {
    while (!into.empty()) {
      const ssize_t got = pread(fd_, into.data(), into.size(), static_cast<off_t>(offset));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) fail("it is cut short");
      into = into.subspan(got);
      offset += static_cast<std::uint64_t>(got);
    }
  }

 private:
  int fd_;
  std::uint64_t size_ = 0;
};

void destroy(ISVCDecoder* decoder) {
  decoder->Uninitialize();
  WelsDestroyDecoder(decoder);
}
using Decoder = Owned<ISVCDecoder, destroy>;

Decoder makeDecoder() {
  ISVCDecoder* made = nullptr;
  if (WelsCreateDecoder(&made) != 0 || !made) fail("no decoder can be made");
  Decoder decoder(made);
  int quiet = WELS_LOG_QUIET;
  decoder->SetOption(DECODER_OPTION_TRACE_LEVEL, &quiet);
  SDecodingParam parameters{};
  // A damaged picture is an error, not a guess drawn from the last.
  parameters.eEcActiveIdc = ERROR_CON_DISABLE;
  parameters.sVideoProperty.size = sizeof parameters.sVideoProperty;
  parameters.sVideoProperty.eVideoBsType = VIDEO_BITSTREAM_AVC;
  if (decoder->Initialize(&parameters) != 0) fail("no decoder can be made");
  return decoder;
}

class H264Decoder final : public VideoDecoder {
 public:
  explicit H264Decoder(const std::filesystem::path& path)
      : file_(path),
        index_(readVideoIndex(file_.size(), [this](std::uint64_t offset, std::span<std::uint8_t> into) {
          file_.read(offset, into);
        })) {
    for (const VideoSample& sample : index_.samples) shownTimes_.push_back(sample.shownAt);
    // Pictures shown in another order than they are stored are B-frames, some of whose blocks this decoder
    // gets wrong without a word: better no clip than one with blotches.
    if (!std::is_sorted(shownTimes_.begin(), shownTimes_.end()))
      fail("it has B-frames, which cannot be played");
  }

  double duration() const override { return static_cast<double>(index_.duration) / index_.timeScale; }
  glm::ivec2 size() const override { return index_.size; }
  void shrinkTo(glm::ivec2 most) override {
    most_ = most;
    // The picture due is made again at the new size.
    if (shownAt_ && shrunk(decoded_.size) != shown_.size) remake_ = true;
  }
  glm::ivec2 pictureSize() const override { return shownAt_ ? shown_.size : size(); }
  Planes picture() const override { return shownAt_ ? shown_ : Planes{}; }
  bool moveTo(double seconds) override;

 private:
  /// Starts decoding anew from the key frame that the picture shown at `time` needs.
  void restart(std::int64_t time);
  /// The next picture in the order they are shown; false after the last.
  bool decodeNext(Planes& picture, std::int64_t& shownAt);
  /// The sample in a stream of units after start codes, as the decoder takes it.
  void readSample(const VideoSample& sample);
  void show(const Planes& decoded);

  glm::ivec2 shrunk(glm::ivec2 from) const {
    const double scale = std::min({1.0, double(most_.x) / from.x, double(most_.y) / from.y});
    // A hair under, so that a product that rounding puts just above a whole number is not rounded up.
    constexpr double kRounding = 1e-3;
    return glm::max(glm::ivec2(glm::ceil(glm::dvec2(from) * scale - kRounding)), glm::ivec2(1));
  }

  OpenFile file_;
  VideoIndex index_;
  std::vector<std::int64_t> shownTimes_;  ///< Of every picture, in order.

  Decoder decoder_;       ///< Null until needed, and after a failure.
  std::size_t next_ = 0;  ///< The sample to feed it next.
  bool fresh_ = false;    ///< Whether it has been fed nothing yet.
  std::vector<std::uint8_t> sample_, stream_;

  std::optional<std::int64_t> shownAt_;
  Planes decoded_;  ///< The decoder's own, until it is fed again.
  Planes shown_;    ///< The decoder's, or the shrunk copy's.
  bool remake_ = false;
  std::array<std::vector<std::uint8_t>, 3> shrunk_;
  glm::ivec2 most_{std::numeric_limits<int>::max()};
};

void H264Decoder::readSample(const VideoSample& sample) {
  sample_.resize(sample.size);
  file_.read(sample.offset, sample_);
  stream_.clear();
  // The first after a restart carries the parameter sets, which the index holds apart.
  if (std::exchange(fresh_, false)) {
    stream_.insert(stream_.end(), index_.parameterSets.begin(), index_.parameterSets.end());
  }
  appendUnits(sample_, index_.lengthSize, stream_);
}

bool H264Decoder::decodeNext(Planes& picture, std::int64_t& shownAt) {
  std::array<unsigned char*, 3> planes{};
  SBufferInfo info{};
  const auto taken = [&] {
    if (info.iBufferStatus != 1) return false;
    const SSysMEMBuffer& buffer = info.UsrData.sSystemBuffer;
    if (buffer.iWidth < 1 || buffer.iHeight < 1 || buffer.iFormat != videoFormatI420)
      fail("it decodes to no picture");
    picture = {{buffer.iWidth, buffer.iHeight},
               {planes[0], planes[1], planes[2]},
               {buffer.iStride[0], buffer.iStride[1], buffer.iStride[1]}};
    shownAt = static_cast<std::int64_t>(info.uiOutYuvTimeStamp);
    return true;
  };
  while (next_ < index_.samples.size()) {
    const VideoSample& sample = index_.samples[next_];
    readSample(sample);
    info = {};
    info.uiInBsTimeStamp = static_cast<unsigned long long>(sample.shownAt);
    const DECODING_STATE state =
        decoder_->DecodeFrameNoDelay(stream_.data(), static_cast<int>(stream_.size()), planes.data(), &info);
    ++next_;
    if (state != dsErrorFree) fail("it cannot be decoded");
    if (taken()) return true;
  }
  // Those held back to be shown in order come after the last.
  int held = 0;
  decoder_->GetOption(DECODER_OPTION_NUM_OF_FRAMES_REMAINING_IN_BUFFER, &held);
  if (held <= 0) return false;
  info = {};
  if (decoder_->FlushFrame(planes.data(), &info) != dsErrorFree) fail("it cannot be decoded");
  return taken();
}

void H264Decoder::restart(std::int64_t time) {
  // The last key frame decoded before the picture itself.
  std::size_t picture = 0;
  while (picture < index_.samples.size() && index_.samples[picture].shownAt != time) ++picture;
  std::size_t key = std::min(picture, index_.samples.size() - 1);
  while (key > 0 && !index_.samples[key].key) --key;
  decoder_.reset();
  decoder_ = makeDecoder();
  next_ = key;
  fresh_ = true;
}

bool H264Decoder::moveTo(double seconds) {
  // Over a longer gap, starting from a key frame is less work than decoding all that lies between.
  constexpr double kLongestRun = 2;

  const auto later = std::upper_bound(shownTimes_.begin(), shownTimes_.end(),
                                      std::llround(std::clamp(seconds, -1e9, 1e9) * index_.timeScale));
  const std::int64_t due = later == shownTimes_.begin() ? shownTimes_.front() : *std::prev(later);
  if (shownAt_ == due && !remake_) return false;

  if (shownAt_ != due) {
    const bool onwards =
        decoder_ && shownAt_ && due > *shownAt_ && double(due - *shownAt_) <= kLongestRun * index_.timeScale;
    shownAt_.reset();
    try {
      if (!onwards) restart(due);
      Planes picture;
      std::int64_t at = 0;
      do {
        if (!decodeNext(picture, at)) fail("it holds no picture at that moment");
      } while (at < due);
      decoded_ = picture;
    } catch (...) {
      decoder_.reset();
      throw;
    }
  }
  show(decoded_);
  shownAt_ = due;
  remake_ = false;
  return true;
}

void H264Decoder::show(const Planes& decoded) {
  const glm::ivec2 to = shrunk(decoded.size);
  // Drawn as decoded, its planes need no copy.
  if (to == decoded.size) {
    shown_ = decoded;
    return;
  }
  shown_ = {to};
  for (int plane = 0; plane < 3; ++plane) {
    const glm::ivec2 from = plane == 0 ? decoded.size : Planes::colourSize(decoded.size);
    const glm::ivec2 made = plane == 0 ? to : Planes::colourSize(to);
    shrunk_[plane].resize(std::size_t(made.x) * made.y);
    shrinkPlane(decoded.rows[plane], decoded.pitch[plane], from, shrunk_[plane].data(), made.x, made);
    shown_.rows[plane] = shrunk_[plane].data();
    shown_.pitch[plane] = made.x;
  }
}

}  // namespace
}  // namespace platform

extern "C" [[gnu::visibility("default")]] platform::VideoDecoder* talvorineOpenVideo(const char* file) {
  return new platform::H264Decoder(file);
}
