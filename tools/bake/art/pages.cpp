/*
 * Packs pictures onto shared pages and lists where each one lies. `addPageJobs` groups the
 * pictures by page name, `pagesOf` lays out each group, and `pageJob` wraps the drawing of a page
 * in a job. The layout is settled at once and only the drawing waits for the job. The index and
 * the drawing take their regions from the same `Page`, so they agree.
 */
#include "bake/art/pages.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <memory>

#include "bake/art/atlas.h"

namespace bake {
namespace {

// Limits the width and the height of a page.
constexpr int kMaxPageSide = 2048;
/// Edge pixels repeated around each picture, so that linear filtering, even on a page drawn at
/// three quarters of its size, never reads a neighbour.
constexpr int kExtrusion = 2;

struct Page {
  std::string output;
  Box size;
  // Each box is the picture itself, without the extruded border around it.
  std::vector<std::pair<PagePicture, Box>> pictures;
};

/// Shelves the cells at the width that wastes the fewest pixels.
Shelving tightest(const std::vector<Box>& cells) {
  const auto area = [](const Shelving& shelving) {
    long pixels = 0;
    // Widened before multiplying, so that the product is not computed as int.
    for (const Box& page : shelving.pages) pixels += static_cast<long>(page.width) * page.height;
    return pixels;
  };
  // The list must not be empty, which holds because a group exists only once a picture is added to
  // it.
  const int widest = std::ranges::max(cells, {}, &Box::width).width;
  // The full width is the first candidate, as the loop stops short of it. A later width must be
  // strictly better to replace it.
  Shelving best = shelve(cells, 0, {0, 0, kMaxPageSide, kMaxPageSide});
  // No width below the widest cell could hold that cell. If it is 100 wide, the loop tries 100,
  // 108, 116 and so on.
  for (int width = widest; width < kMaxPageSide; width += 8) {
    Shelving shelving = shelve(cells, 0, {0, 0, width, kMaxPageSide});
    if (area(shelving) < area(best)) best = std::move(shelving);
  }
  return best;
}

std::vector<Page> pagesOf(const std::string& name, const std::vector<const PagePicture*>& pictures) {
  std::vector<Box> cells;
  for (const PagePicture* picture : pictures) {
    // The cell has a border on both sides: a picture of 60 by 40 takes 64 by 44. In a cell at 0,0
    // its region then starts at 2,2.
    cells.push_back({0, 0, picture->size.width + 2 * kExtrusion, picture->size.height + 2 * kExtrusion});
  }
  const Shelving shelving = tightest(cells);
  std::vector<Page> pages;
  for (size_t i = 0; i < shelving.pages.size(); ++i) {
    pages.push_back({fmt::format("Atlas/{}/{}.png", name, i + 1), shelving.pages[i]});
  }
  for (size_t i = 0; i < pictures.size(); ++i) {
    // Places are in the order of the cells, and so of the pictures.
    const auto& [page, cell] = shelving.places[i];
    const Box region{cell.x + kExtrusion, cell.y + kExtrusion, pictures[i]->size.width,
                     pictures[i]->size.height};
    pages[page].pictures.emplace_back(*pictures[i], region);
  }
  return pages;
}

Job pageJob(const Page& page) {
  // The recipe holds what decides the page's pixels, sizes, positions and SVG text, and the paths
  // too, so changing one of these changes the text that is fingerprinted.
  std::string recipe = fmt::format("{} {}", page.size.width, page.size.height);
  for (const auto& [picture, region] : page.pictures) {
    recipe += fmt::format("\n{} {} {}\n{}", region.x, region.y, picture.path, picture.svg);
  }
  // Errors of a page are placed at its first picture, so a page must hold at least one. The lambda
  // copies the page because the original is gone by the time the job runs.
  return {page.pictures.front().first.place, page.output, fingerprintOf(recipe),
          [page](const fs::path& file) {
            Raster raster(page.size.width, page.size.height);
            for (const auto& [picture, region] : page.pictures) {
              // A raster of its own cuts off whatever a picture draws beyond its edges, which
              // would otherwise spill onto its neighbours.
              Raster drawing(region.width, region.height);
              drawing.draw(picture.svg);
              raster.paste(drawing, {0, 0, region.width, region.height}, region.x, region.y);
              // Must follow the paste, since it repeats pixels that are already on the page.
              raster.extrude(region, kExtrusion);
            }
            raster.savePng(file);
          }};
}

// Expects an ending of four characters, such as ".png".
std::string withoutExtension(const std::string& output) { return output.substr(0, output.size() - 4); }

std::string jsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') json += '\\';
    json += c;
  }
  return json + '"';
}

}  // namespace

void addPageJobs(const std::vector<PagePicture>& pictures, Jobs& jobs) {
  if (pictures.empty()) return;
  // The pointers refer to `pictures` and are used only during this call; the pages keep copies.
  std::map<std::string, std::vector<const PagePicture*>> named;
  for (const PagePicture& picture : pictures) named[picture.page].push_back(&picture);
  // Sorted by path, so the order of the index does not depend on the layout. If two pictures share
  // a path, the later entry replaces the earlier.
  std::map<std::string, std::string> entries;
  for (const auto& [name, members] : named) {
    for (const Page& page : pagesOf(name, members)) {
      jobs.push_back(pageJob(page));
      for (const auto& [picture, region] : page.pictures) {
        entries[picture.path] = fmt::format(R"({{"page": {}, "at": [{}, {}], "size": [{}, {}]}})",
                                            jsonString(withoutExtension(page.output)), region.x, region.y,
                                            region.width, region.height);
      }
    }
  }
  std::string index = "{";
  for (const auto& [path, entry] : entries) {
    // The text is longer than its opening brace only after the first entry, so each later one is
    // preceded by a comma.
    index += fmt::format("{}\n{}: {}", index.size() > 1 ? "," : "", jsonString(path), entry);
  }
  jobs.push_back(writeJob("art", std::string(kPageIndex) + ".json", index + "\n}\n"));
}

}  // namespace bake
