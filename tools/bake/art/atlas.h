#pragma once

#include <climits>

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

/// Where boxes of the given sizes lie, shelved from the tallest down.
struct Shelving {
  struct Place {
    int page = 0;
    Box box;
  };
  std::vector<Place> places;  ///< In the order of the sizes.
  std::vector<Box> pages;     ///< The size of each page.
};

/// Shelves boxes `gap` apart and from the page's top and left edges, on pages no larger than `limit`
/// (a box larger than that has a shelf or a page of its own).
Shelving shelve(const std::vector<Box>& sizes, int gap, Box limit);

/// Draws the SVG documents, each at the size of `canvas`, and packs them. Entries keep their order.
Atlas packAtlas(const std::vector<std::string>& drawings, Box canvas);

}  // namespace bake
