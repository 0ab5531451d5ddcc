/*
 * Decodes a clip's video stream with FFmpeg and returns its pictures as unpadded planes, for tests
 * to hold another decoder against. Packets go from the container to the decoder, and the frames
 * that come out are shrunk if asked and copied before their memory is used again. An error passed
 * to `check` becomes an exception, and the owners then release what was opened.
 */
#include "platform/reference_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/owned.h"

namespace test {
namespace {

void check(int result) {
  if (result < 0) throw std::runtime_error("FFmpeg cannot decode the reference");
}

}  // namespace

OwnPlanes OwnPlanes::copy(const platform::Planes& from) {
  OwnPlanes made{from.size};
  for (int plane = 0; plane < 3; ++plane) {
    const glm::ivec2 size = plane == 0 ? from.size : platform::Planes::colourSize(from.size);
    for (int y = 0; y < size.y; ++y) {
      // The pitch may be longer than the row, so only the first `size.x` bytes of each row are
      // taken.
      const std::uint8_t* row = from.rows[plane] + std::ptrdiff_t{from.pitch[plane]} * y;
      made.planes[plane].insert(made.planes[plane].end(), row, row + size.x);
    }
  }
  return made;
}

int OwnPlanes::mostApart(const OwnPlanes& other) const {
  // Two bytes differ by at most 255, so 256 cannot be mistaken for a difference between samples.
  if (size != other.size) return 256;
  int most = 0;
  for (int plane = 0; plane < 3; ++plane) {
    for (std::size_t at = 0; at < planes[plane].size(); ++at) {
      most = std::max(most, std::abs(planes[plane][at] - other.planes[plane][at]));
    }
  }
  return most;
}

std::vector<ReferencePicture> decodeWithFfmpeg(const std::filesystem::path& file, glm::ivec2 shrunkTo) {
  using platform::Owned;
  av_log_set_level(AV_LOG_QUIET);
  AVFormatContext* opened = nullptr;
  check(avformat_open_input(&opened, file.c_str(), nullptr, nullptr));
  // Owned only from here, since FFmpeg frees the context itself when opening fails.
  const Owned<AVFormatContext, avformat_close_input> container(opened);
  check(avformat_find_stream_info(container.get(), nullptr));
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(container.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  check(index);
  const AVStream& stream = *container->streams[index];
  const Owned<AVCodecContext, avcodec_free_context> decoder(avcodec_alloc_context3(codec));
  check(avcodec_parameters_to_context(decoder.get(), stream.codecpar));
  check(avcodec_open2(decoder.get(), codec, nullptr));

  std::vector<ReferencePicture> pictures;
  const Owned<AVFrame, av_frame_free> frame(av_frame_alloc());
  const Owned<AVFrame, av_frame_free> shrunk(av_frame_alloc());
  const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
  const auto receive = [&] {
    // Ends both when the decoder wants more input and when it has reached its end.
    while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
      const AVFrame* kept = frame.get();
      if (shrunkTo.x > 0) {
        const Owned<SwsContext, sws_freeContext> scaler(
            sws_getContext(frame->width, frame->height, AV_PIX_FMT_YUV420P, shrunkTo.x, shrunkTo.y,
                           AV_PIX_FMT_YUV420P, SWS_AREA, nullptr, nullptr, nullptr));
        // Drops the last picture's buffers, so that the scaler allocates new ones for this
        // picture.
        av_frame_unref(shrunk.get());
        check(sws_scale_frame(scaler.get(), shrunk.get(), frame.get()));
        kept = shrunk.get();
      }
      platform::Planes planes{{kept->width, kept->height}};
      for (int plane = 0; plane < 3; ++plane) {
        planes.rows[plane] = kept->data[plane];
        planes.pitch[plane] = kept->linesize[plane];
      }
      // The time is the decoded frame's even for a shrunk picture: timestamp 12 at a time base of
      // 1/24 is 0.5 s.
      pictures.push_back(
          {double(frame->best_effort_timestamp) * av_q2d(stream.time_base), OwnPlanes::copy(planes)});
    }
  };
  while (av_read_frame(container.get(), packet.get()) >= 0) {
    if (packet->stream_index == index) check(avcodec_send_packet(decoder.get(), packet.get()));
    av_packet_unref(packet.get());
    receive();
  }
  // A null packet drains the decoder, which may still hold back pictures; without it the last
  // could be missing.
  check(avcodec_send_packet(decoder.get(), nullptr));
  receive();
  return pictures;
}

}  // namespace test
