#include "platform/bitmap.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/owned.h"

namespace platform {
namespace {

/// The signature and the start of the first chunk, after which stand the width and the height.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
/// Beyond what a GPU takes; a header that claims more is corrupt.
constexpr png_uint_32 kLongestSide = 16384;

/// libpng's state for one file. Whatever goes wrong is thrown.
struct Decoder {
  ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

  /// Reads the header and asks for RGBA bytes. Gives the number of passes over the rows.
  int begin(std::FILE* file) const {
    png_init_io(png, file);
    png_set_user_limits(png, kLongestSide, kLongestSide);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return passes;
  }

  png_structp png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr,
      [](png_structp, const char* problem) { throw std::runtime_error(problem); },
      [](png_structp, const char*) {});
  png_infop info = png_create_info_struct(png);
};

}  // namespace

std::optional<glm::ivec2> readPngSize(const std::filesystem::path& file) {
  struct {
    std::array<char, kPngStart.size()> start;
    std::array<png_byte, 4> width, height;
  } header{};
  std::ifstream stream(file, std::ios::binary);
  stream.read(reinterpret_cast<char*>(&header), sizeof header);
  if (!stream || std::string_view(header.start.data(), header.start.size()) != kPngStart) return std::nullopt;

  const png_uint_32 width = png_get_uint_32(header.width.data());
  const png_uint_32 height = png_get_uint_32(header.height.data());
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
  return glm::ivec2(width, height);
}

void readPng(const std::filesystem::path& file, const std::function<void(Bitmap, int)>& takeBand) {
  const Owned<std::FILE, std::fclose> stream(std::fopen(file.c_str(), "rb"));
  if (!stream) throw std::runtime_error("it cannot be opened");
  const Decoder decoder;
  const int passes = decoder.begin(stream.get());
  const glm::ivec2 size(png_get_image_width(decoder.png, decoder.info),
                        png_get_image_height(decoder.png, decoder.info));

  // No row of an interlaced picture is whole before the last pass.
  const int bandRows = passes > 1 ? size.y : Bitmap::kBandRows;
  for (int top = 0; top < size.y; top += bandRows) {
    Bitmap band = Bitmap::blank({size.x, std::min(bandRows, size.y - top)});
    for (int pass = 0; pass < passes; ++pass) {
      for (int row = 0; row < band.size.y; ++row)
        png_read_row(decoder.png, &band.pixels[row * band.pitch()], nullptr);
    }
    takeBand(std::move(band), top);
  }
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.size.x),
                  .height = static_cast<png_uint_32>(bitmap.size.y),
                  .format = PNG_FORMAT_RGBA};
  return png_image_write_to_file(&image, file.c_str(), false, bitmap.pixels.data(), 0, nullptr) != 0;
}

}  // namespace platform
