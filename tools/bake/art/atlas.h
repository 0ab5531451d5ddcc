#pragma once

#include "bake/art/raster.h"

namespace bake {

/// Many drawings on one picture, each cropped to its ink.
struct Atlas {
  struct Entry {
    Box ink;     ///< Where the ink lay in its drawing.
    Box region;  ///< Where it lies on the page.
  };

  Raster page;
  std::vector<Entry> entries;
};

/// Draws the SVG documents, each at the size of `canvas`, and packs them. Entries keep their order.
Atlas packAtlas(const std::vector<std::string>& drawings, Box canvas);

}  // namespace bake
