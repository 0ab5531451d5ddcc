// The video module: FFmpeg and the many libraries of its codecs are loaded only with it.

#include "platform/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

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
  const Bitmap& picture() const override { return picture_; }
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

  void convert(const AVFrame& frame) {
    scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                      static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) throw std::runtime_error("its pixel format is unknown");

    // The scaler writes whole vectors, past the end of a row, so it gets a padded frame of its own.
    if (picture_.size != glm::ivec2{frame.width, frame.height}) {
      picture_ = Bitmap::blank({frame.width, frame.height});
      padded.reset(av_frame_alloc());
    }
    check(sws_scale_frame(scaler.get(), padded.get(), &frame));
    av_image_copy_plane(picture_.pixels.data(), picture_.pitch(), padded->data[0], padded->linesize[0],
                        picture_.pitch(), frame.height);
  }

  Owned<AVFormatContext, avformat_close_input> container;
  const AVCodec* codec = nullptr;
  const AVStream& stream;
  Owned<AVCodecContext, avcodec_free_context> decoder;
  Owned<SwsContext, sws_freeContext> scaler;

  Frame next;  ///< Decoded, but not due yet.
  std::optional<double> position;
  Frame padded;
  Bitmap picture_;
};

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
  if (due) convert(*due);
  return due != nullptr;
}

}  // namespace
}  // namespace platform

extern "C" [[gnu::visibility("default")]] platform::VideoDecoder* talvorineOpenVideo(const char* file) {
  return new platform::FfmpegDecoder(file);
}
