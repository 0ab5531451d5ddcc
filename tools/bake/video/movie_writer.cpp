/*
 * Turns RGB pixel rows into an H.264 stream inside an MP4 file, using FFmpeg. The constructor
 * opens the encoder, then the container that describes it, then the colour converter. Each added
 * frame is converted into one reused YUV frame and sent to the encoder, and the packets that are
 * ready go to the file. Finishing drains what the encoder still holds before it writes the
 * trailer, so it comes after the last frame.
 */
#include "bake/video/movie_writer.h"

#include <fmt/core.h>

#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace bake {
namespace {

void check(int status, std::string_view step) {
  if (status >= 0) return;
  char reason[AV_ERROR_MAX_STRING_SIZE];
  throw std::runtime_error(
      fmt::format("cannot {}: {}", step, av_make_error_string(reason, sizeof reason, status)));
}

// Passes the pointer through, so an allocation can be tested inside an initialiser or a reset.
template <class T>
T* need(T* made, std::string_view what) {
  if (!made) throw std::runtime_error(fmt::format("FFmpeg gives no {}", what));
  return made;
}

}  // namespace

// Closes the file first, because freeing the context does not close pb.
void MovieWriter::Release::operator()(AVFormatContext* container) const {
  avio_closep(&container->pb);
  avformat_free_context(container);
}
void MovieWriter::Release::operator()(AVCodecContext* encoder) const { avcodec_free_context(&encoder); }
void MovieWriter::Release::operator()(AVFrame* frame) const { av_frame_free(&frame); }
void MovieWriter::Release::operator()(AVPacket* packet) const { av_packet_free(&packet); }
void MovieWriter::Release::operator()(SwsContext* converter) const { sws_freeContext(converter); }

MovieWriter::MovieWriter(const std::filesystem::path& file, int width, int height, int framesPerSecond,
                         int bFrames)
    : frame_(need(av_frame_alloc(), "frame")), packet_(need(av_packet_alloc(), "packet")) {
  av_log_set_level(AV_LOG_ERROR);
  // The encoder comes first, as openContainer copies its time base and parameters.
  openEncoder(width, height, framesPerSecond, bFrames);
  openContainer(file);
  converter_.reset(need(sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, encoder_->pix_fmt,
                                       SWS_BILINEAR, nullptr, nullptr, nullptr),
                        "colour converter"));
  frame_->format = encoder_->pix_fmt;
  frame_->width = width;
  frame_->height = height;
  // Counts frames, since the time base is one frame long: at 30 frames a second, pts 45 is 1.5
  // seconds.
  frame_->pts = 0;
  check(av_frame_get_buffer(frame_.get(), 0), "make a frame");
}

void MovieWriter::openEncoder(int width, int height, int framesPerSecond, int bFrames) {
  const AVCodec* codec = need(avcodec_find_encoder_by_name("libx264"), "H.264 encoder");
  encoder_.reset(need(avcodec_alloc_context3(codec), "encoder"));
  encoder_->width = width;
  encoder_->height = height;
  encoder_->time_base = {1, framesPerSecond};
  encoder_->pix_fmt = AV_PIX_FMT_YUV420P;
  encoder_->max_b_frames = bFrames;
  encoder_->thread_count = 1;  // The bake already runs a job on every core.
  // Puts the parameter sets in extradata, where MP4 wants them, instead of in the key frames. It
  // must be set before the encoder opens.
  encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  av_opt_set(encoder_->priv_data, "preset", "veryfast", 0);
  av_opt_set(encoder_->priv_data, "crf", "19", 0);
  check(avcodec_open2(encoder_.get(), codec, nullptr), "open the encoder");
}

void MovieWriter::openContainer(const std::filesystem::path& file) {
  AVFormatContext* container = nullptr;
  check(avformat_alloc_output_context2(&container, nullptr, "mp4", nullptr), "start an MP4 file");
  // Owned from here on, so a throw in a later step still frees it.
  container_.reset(container);
  AVStream* stream = need(avformat_new_stream(container, nullptr), "stream");
  stream->time_base = encoder_->time_base;
  check(avcodec_parameters_from_context(stream->codecpar, encoder_.get()), "describe the stream");
  check(avio_open(&container->pb, file.c_str(), AVIO_FLAG_WRITE), "open " + file.string());
  check(avformat_write_header(container, nullptr), "write the header");
}

void MovieWriter::add(std::span<const uint32_t> pixels) {
  // The encoder may still hold a reference to the last picture; this gives the frame a buffer of
  // its own before sws_scale overwrites it.
  check(av_frame_make_writable(frame_.get()), "make a frame");
  const uint8_t* planes[AV_NUM_DATA_POINTERS]{reinterpret_cast<const uint8_t*>(pixels.data())};
  // Rows are packed without padding: a width of 640 gives 2560 bytes a row.
  const int strides[AV_NUM_DATA_POINTERS]{frame_->width * static_cast<int>(sizeof(uint32_t))};
  sws_scale(converter_.get(), planes, strides, 0, frame_->height, frame_->data, frame_->linesize);
  encode(frame_.get());
  ++frame_->pts;
}

void MovieWriter::finish() {
  encode(nullptr);
  check(av_write_trailer(container_.get()), "finish the file");
}

void MovieWriter::encode(const AVFrame* frame) {
  check(avcodec_send_frame(encoder_.get(), frame), "encode a frame");
  while (true) {
    const int status = avcodec_receive_packet(encoder_.get(), packet_.get());
    // EAGAIN means that the encoder wants another frame first, and EOF that it is drained.
    if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return;
    check(status, "encode a frame");
    packet_->duration = 1;
    // The muxer may pick a finer time base when it writes the header. From 1/30 to 1/15360, pts 2
    // becomes 1024 and the duration 512.
    av_packet_rescale_ts(packet_.get(), encoder_->time_base, container_->streams[0]->time_base);
    check(av_interleaved_write_frame(container_.get(), packet_.get()), "write a frame");
  }
}

}  // namespace bake
