#pragma once

#include <cstdint>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace bake {

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Pixels in rows from the top, as premultiplied 0xAARRGGBB.
class Raster {
 public:
  Raster(int width, int height);

  /// Draws a whole SVG document over the raster.
  void draw(const std::string& svg);
  /// Copies the `from` box of `source` so that its corner lies at `x`, `y`.
  void paste(const Raster& source, Box from, int x, int y);
  /// Repeats the edge pixels of `region` `by` pixels outwards, so that filtering at its edge reads only its
  /// own.
  void extrude(Box region, int by);
  /// The smallest box that holds everything drawn.
  Box ink() const;
  const std::vector<uint32_t>& pixels() const { return pixels_; }
  void savePng(const std::filesystem::path& file) const;

 private:
  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
};

/// The children of `node` as XML text.
std::string innerXml(pugi::xml_node node, unsigned format = pugi::format_raw);

/// An SVG document around the children of `body`. `view` ("x y width height") is scaled to cover the raster.
std::string svgDocument(pugi::xml_node body, const std::string& view);

/// The width and height in the `size` attribute of `node`.
Box sizeOf(pugi::xml_node node);

}  // namespace bake
