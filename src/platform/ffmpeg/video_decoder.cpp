// The video module: FFmpeg and the many libraries of its codecs are loaded only with it.

#include "platform/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include <glm/common.hpp>

#include "platform/owned.h"

namespace platform {
namespace {

using Frame = Owned<AVFrame, av_frame_free>;

int check(int result) {
  if (result >= 0) return result;
  std::array<char, AV_ERROR_MAX_STRING_SIZE> message{};
  av_strerror(result, message.data(), message.size());
  throw std::runtime_error(message.data());
}

Owned<AVFormatContext, avformat_close_input> openMp4(const std::filesystem::path& file) {
  av_log_set_level(AV_LOG_QUIET);
  // Named outright: left to guess, FFmpeg would also follow playlists and URLs.
  AVFormatContext* container = nullptr;
  check(avformat_open_input(&container, ("file:" + file.string()).c_str(), av_find_input_format("mp4"),
                            nullptr));
  return Owned<AVFormatContext, avformat_close_input>(container);
}

class FfmpegDecoder final : public VideoDecoder {
 public:
  explicit FfmpegDecoder(const std::filesystem::path& file)
      : container(openMp4(file)),
        stream(*container->streams[check(
            av_find_best_stream(container.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0))]) {}

  double duration() const override { return static_cast<double>(stream.duration) * av_q2d(stream.time_base); }
  glm::ivec2 size() const override { return {stream.codecpar->width, stream.codecpar->height}; }
  void shrinkTo(glm::ivec2 most) override;
  glm::ivec2 pictureSize() const override { return shown ? glm::ivec2{shown->width, shown->height} : size(); }
  Planes picture() const override;
  bool moveTo(double seconds) override;

 private:
  void openDecoder() {
    decoder.reset(avcodec_alloc_context3(codec));
    check(avcodec_parameters_to_context(decoder.get(), stream.codecpar));
    check(avcodec_open2(decoder.get(), codec, nullptr));
  }

  /// Goes to the last key frame at or before `time`.
  void seek(std::int64_t time) {
    check(av_seek_frame(container.get(), stream.index, time, AVSEEK_FLAG_BACKWARD));
    avcodec_flush_buffers(decoder.get());
    next = decodeFrame();
    if (!next) throw std::runtime_error("it holds no picture");
  }

  /// Null after the last.
  Frame decodeFrame() {
    Frame frame(av_frame_alloc());
    int result = 0;
    while ((result = avcodec_receive_frame(decoder.get(), frame.get())) == AVERROR(EAGAIN)) feedDecoder();
    if (result == AVERROR_EOF) return nullptr;
    check(result);
    return frame;
  }

  void feedDecoder() {
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    if (av_read_frame(container.get(), packet.get()) < 0) {
      check(avcodec_send_packet(decoder.get(), nullptr));
    } else if (packet->stream_index == stream.index) {
      check(avcodec_send_packet(decoder.get(), packet.get()));
    }
  }

  void convert(Frame frame) {
    const glm::ivec2 from{frame->width, frame->height};
    const glm::ivec2 to = shrunk(from);
    // Drawn as decoded, its planes need no copy.
    if (to == from && frame->format == AV_PIX_FMT_YUV420P) {
      shown = std::move(frame);
      scaled = false;
      return;
    }
    // Area weighting, as for pictures, where the picture is scaled down; a same-sized one is only converted.
    scaler.reset(sws_getCachedContext(
        scaler.release(), from.x, from.y, static_cast<AVPixelFormat>(frame->format), to.x, to.y,
        AV_PIX_FMT_YUV420P, to == from ? SWS_BILINEAR : SWS_AREA, nullptr, nullptr, nullptr));
    if (!scaler) throw std::runtime_error("its pixel format is unknown");
    // The decoder's frame is not to be written over; the scaler's own is kept from one picture to the next.
    if (!scaled || pictureSize() != to) shown.reset(av_frame_alloc());
    scaled = true;
    check(sws_scale_frame(scaler.get(), shown.get(), frame.get()));
  }

  glm::ivec2 shrunk(glm::ivec2 from) const {
    const double scale = std::min({1.0, double(most_.x) / from.x, double(most_.y) / from.y});
    // A hair under, so that a product that rounding puts just above a whole number is not rounded up.
    constexpr double kRounding = 1e-3;
    return glm::max(glm::ivec2(glm::ceil(glm::dvec2(from) * scale - kRounding)), glm::ivec2(1));
  }

  Owned<AVFormatContext, avformat_close_input> container;
  const AVCodec* codec = nullptr;
  const AVStream& stream;
  Owned<AVCodecContext, avcodec_free_context> decoder;
  Owned<SwsContext, sws_freeContext> scaler;

  Frame next;  ///< Decoded, but not due yet.
  std::optional<double> position;
  Frame shown;          ///< The picture: the decoder's frame, or the scaler's.
  bool scaled = false;  ///< Whether `shown` is the scaler's.
  glm::ivec2 most_{std::numeric_limits<int>::max()};
};

void FfmpegDecoder::shrinkTo(glm::ivec2 most) {
  if (most == most_) return;
  most_ = most;
  // The picture due is made again at the new size.
  if (shown && shrunk(size()) != pictureSize()) position.reset();
}

Planes FfmpegDecoder::picture() const {
  if (!shown) return {};
  Planes planes{pictureSize()};
  for (int plane = 0; plane < 3; ++plane) {
    planes.rows[plane] = shown->data[plane];
    planes.pitch[plane] = shown->linesize[plane];
  }
  return planes;
}

bool FfmpegDecoder::moveTo(double seconds) {
  // Over a longer gap, starting from a key frame is less work than decoding all that lies between.
  constexpr double kLongestRun = 2;

  const std::int64_t time = std::llround(seconds / av_q2d(stream.time_base));
  if (!decoder) openDecoder();
  const bool jumps = !position || seconds < *position || seconds > *position + kLongestRun;
  if (jumps) seek(time);
  position = seconds;

  Frame due;
  while (next && (next->best_effort_timestamp <= time || (jumps && !due))) {
    due = std::exchange(next, decodeFrame());
  }
  if (!due) return false;
  convert(std::move(due));
  return true;
}

}  // namespace
}  // namespace platform

extern "C" [[gnu::visibility("default")]] platform::VideoDecoder* talvorineOpenVideo(const char* file) {
  return new platform::FfmpegDecoder(file);
}
