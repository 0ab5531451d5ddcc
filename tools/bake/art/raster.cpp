/*
 * Draws SVG with librsvg and cairo into a pixel buffer, copies and extends regions of it, and
 * writes it out as PNG. Pixels stay premultiplied, as cairo needs them, until `savePng` converts
 * them. The functions at the end turn XML nodes into the SVG text that `draw` takes and read the
 * size of a picture. Failures of the libraries are thrown as exceptions.
 */
#include "bake/art/raster.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>

#include "bake/art/colour.h"

namespace bake {
namespace {

// At this limit a square raster has 16,777,216 pixels, so products of width and height stay well
// within int.
constexpr int kMaxSide = 4096;

// Ties a C library's pointer to its release function, so that it is also freed when an exception
// is thrown. A null pointer is never released.
template <auto release, class T>
auto owned(T* pointer) {
  return std::unique_ptr<T, decltype(release)>(pointer, release);
}

// The exception copies the message before the temporary owner frees the error.
[[noreturn]] void fail(GError* error) { throw std::runtime_error(owned<g_error_free>(error)->message); }

/// Red, green, blue and alpha bytes, no longer premultiplied.
std::array<uint8_t, 4> straighten(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  const auto channel = [=](int shift) {
    const uint32_t value = pixel >> shift & 0xff;
    // Adding half of alpha rounds to nearest: a value of 64 at alpha 128 gives (16320 + 64) / 128
    // = 128. Alpha 0 is kept out of the division.
    return static_cast<uint8_t>(alpha == 0 || alpha == 0xff ? value : (value * 0xff + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

// The pixels start as zero, which is fully transparent.
Raster::Raster(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

void Raster::draw(const std::string& svg) {
  GError* error = nullptr;
  const auto handle = owned<g_object_unref>(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle) fail(error);
  // The surface borrows `pixels_` instead of copying it, so cairo draws straight into the raster.
  // The vector must not be resized while the surface exists.
  const auto surface = owned<cairo_surface_destroy>(
      cairo_image_surface_create_for_data(reinterpret_cast<uint8_t*>(pixels_.data()), CAIRO_FORMAT_ARGB32,
                                          width_, height_, width_ * sizeof(uint32_t)));
  const auto cairo = owned<cairo_destroy>(cairo_create(surface.get()));
  // The document is fitted to the whole raster, whatever size it states itself.
  const RsvgRectangle viewport{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
  if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) fail(error);
}

// Overwrites without blending and checks no bounds: the box must lie within `source` and its copy
// within this raster.
void Raster::paste(const Raster& source, Box from, int x, int y) {
  for (int row = 0; row < from.height; ++row) {
    std::copy_n(&source.pixels_[(from.y + row) * source.width_ + from.x], from.width,
                &pixels_[(y + row) * width_ + x]);
  }
}

// The region must lie within the raster and not be empty; only the border around it is clipped.
// For x = 2, width 60 and `by` 2, columns 0 and 1 repeat column 2, and columns 62 and 63 repeat
// column 61.
void Raster::extrude(Box region, int by) {
  const int left = std::max(0, region.x - by), right = std::min(width_, region.x + region.width + by);
  for (int y = region.y; y < region.y + region.height; ++y) {
    uint32_t* row = &pixels_[y * width_];
    std::fill(row + left, row + region.x, row[region.x]);
    std::fill(row + region.x + region.width, row + right, row[region.x + region.width - 1]);
  }
  const auto copyRow = [&](int from, int to) {
    if (to >= 0 && to < height_)
      std::copy(&pixels_[from * width_ + left], &pixels_[from * width_ + right],
                &pixels_[to * width_ + left]);
  };
  // Comes after the sides, so the copied rows include the widened ends and the corners are filled
  // as well.
  for (int step = 1; step <= by; ++step) {
    copyRow(region.y, region.y - step);
    copyRow(region.y + region.height - 1, region.y + region.height - 1 + step);
  }
}

Box Raster::ink() const {
  // The box starts inside out, so the first pixel found sets every edge. `right` and `bottom` lie
  // one past the last pixel: a single pixel at 3,5 gives 3,5 with size 1 by 1.
  int left = width_, top = height_, right = 0, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (pixels_[y * width_ + x] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  // `bottom` is still 0 only if no pixel was drawn.
  return bottom == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

void Raster::savePng(const std::filesystem::path& file) const {
  std::vector<std::array<uint8_t, 4>> straight(pixels_.size());
  // PNG stores colours that are not multiplied by alpha.
  std::ranges::transform(pixels_, straight.begin(), straighten);
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // A row stride of 0 tells libpng that the rows follow each other without gaps.
  if (!png_image_write_to_file(&image, file.c_str(), false, straight.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
}

std::string innerXml(pugi::xml_node node, unsigned format) {
  std::ostringstream text;
  for (const pugi::xml_node child : node) child.print(text, "  ", format);
  return std::move(text).str();
}

std::string svgDocument(pugi::xml_node body, const std::string& view) {
  // Made into text first, because the paints it mentions decide which gradients have to be
  // defined.
  const std::string content = innerXml(body);
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" preserveAspectRatio="xMidYMid slice" )"
      R"(font-family="'M PLUS 2'"><defs>{}</defs>{}</svg>)",
      view, gradientDefinitions(content), content);
}

Box sizeOf(pugi::xml_node node) {
  Box size;
  char comma = 0;
  // If the attribute is missing or malformed, the comma or a side keeps a value that the check
  // below rejects.
  std::istringstream(node.attribute("size").value()) >> size.width >> comma >> size.height;
  if (comma != ',' || std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kMaxSide) {
    throw std::runtime_error(fmt::format("size must be \"width,height\", each from 1 to {}", kMaxSide));
  }
  return size;
}

}  // namespace bake
