/*
 * Reads and writes PNG files through SDL_image and copies parts of SDL surfaces into RGBA bitmaps.
 * A file to be read passes the header check first, so another format or an absurd size is refused
 * before anything is decoded; its surface is then brought to RGBA and copied.
 */
#include "platform/bitmap.h"

#include <SDL_image.h>

#include <array>
#include <fstream>
#include <string_view>

#include "platform/sdl/sdl.h"

namespace platform {
namespace {

/// The signature and the start of the first chunk, after which stand the width and the height.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
/// Beyond what a GPU takes; a header that claims more is corrupt.
constexpr Uint32 kLongestSide = 16384;

}  // namespace

Bitmap toBitmap(const SDL_Surface& surface, const SDL_Rect& part) {
  Bitmap bitmap = Bitmap::blank({part.w, part.h});
  // `part` has to lie within the surface. With a pitch of 40 and 4 bytes to the pixel, a part at
  // (3, 2) starts at byte 2 * 40 + 3 * 4 = 92.
  const auto* first = static_cast<const Uint8*>(surface.pixels) + part.y * surface.pitch +
                      part.x * surface.format->BytesPerPixel;
  SDL_ConvertPixels(part.w, part.h, surface.format->format, first, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                    bitmap.pixels.data(), bitmap.pitch());
  return bitmap;
}

std::optional<glm::ivec2> readPngSize(const std::filesystem::path& file) {
  // 16 + 4 + 4 bytes without padding, so one read fills it; a file shorter than 24 bytes fails the
  // stream.
  struct {
    std::array<char, kPngStart.size()> start;
    Uint32 width, height;
  } header{};
  std::ifstream stream(file, std::ios::binary);
  stream.read(reinterpret_cast<char*>(&header), sizeof header);
  if (!stream || std::string_view(header.start.data(), header.start.size()) != kPngStart) return std::nullopt;

  const Uint32 width = SDL_SwapBE32(header.width);
  const Uint32 height = SDL_SwapBE32(header.height);
  // Checked while unsigned, as a side beyond the range of int would turn negative in the vector.
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
  return glm::ivec2(width, height);
}

std::optional<Bitmap> readPng(const std::filesystem::path& file) {
  if (!readPngSize(file)) return std::nullopt;
  Surface surface(IMG_Load(file.c_str()));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion is done before `reset` frees the old surface; if it fails, the null is caught
    // below.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  return toBitmap(*surface, {0, 0, surface->w, surface->h});
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  // The surface only borrows the pixels, and saving only reads them.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
                                                           bitmap.size.x, bitmap.size.y, 8 * kBytesPerPixel,
                                                           bitmap.pitch(), SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace platform
