#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace bake {

/// Writes a silent H.264 MP4 file, frame by frame. Every failure throws std::runtime_error.
class MovieWriter {
 public:
  /// The width and height must be even. The clips have no B-frames; an owner's may, and tests write them.
  MovieWriter(const std::filesystem::path& file, int width, int height, int framesPerSecond, int bFrames = 0);

  /// Adds a frame of 0xAARRGGBB pixels in rows from the top.
  void add(std::span<const uint32_t> pixels);
  /// The file cannot be played until this is called.
  void finish();

 private:
  struct Release {
    void operator()(AVFormatContext* container) const;
    void operator()(AVCodecContext* encoder) const;
    void operator()(AVFrame* frame) const;
    void operator()(AVPacket* packet) const;
    void operator()(SwsContext* converter) const;
  };

  void openEncoder(int width, int height, int framesPerSecond, int bFrames);
  void openContainer(const std::filesystem::path& file);
  /// Null drains the encoder.
  void encode(const AVFrame* frame);

  std::unique_ptr<AVFormatContext, Release> container_;
  std::unique_ptr<AVCodecContext, Release> encoder_;
  std::unique_ptr<AVFrame, Release> frame_;
  std::unique_ptr<AVPacket, Release> packet_;
  std::unique_ptr<SwsContext, Release> converter_;
};

}  // namespace bake
