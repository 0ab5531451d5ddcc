/*
 * Turns the expanded art sheets into jobs for pictures, shared pages, XML files and skeletons.
 * Pictures and pages are first collected from all sheets, because a page may name a picture from a
 * later sheet. Then the paged pictures are marked and handed over together, and those left
 * unmarked become PNG files of their own. XML and skeleton outputs need no such wait and are
 * queued at once.
 */
#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "bake/art/expander.h"
#include "bake/art/pages.h"
#include "bake/art/raster.h"
#include "bake/art/skeleton.h"
#include "bake/kinds/kinds.h"

namespace bake {
namespace {

/// The largest side of a picture on a page: larger ones cost more in pixels than in draws.
constexpr int kMaxPagedSide = 512;

std::string lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

/// A `Page`: the pictures that share it.
struct PageList {
  std::string name;
  std::string pictures;
  std::string place;
};

/// The pictures of all sheets, by path without regard to case, and the pages that some of them share.
struct Pictures {
  std::map<std::string, PagePicture> all;
  std::vector<PageList> pages;
};

void addPicture(pugi::xml_node picture, const std::string& place, const std::string& path,
                Pictures& pictures) {
  const Box size = sizeOf(picture);
  // Without a view of its own, a 64 by 32 picture is drawn in "0 0 64 32", one unit to a pixel.
  const std::string whole = fmt::format("0 0 {} {}", size.width, size.height);
  const std::string svg = svgDocument(picture, picture.attribute("view").as_string(whole.c_str()));
  // A clash leaves the first entry in place, so the error can name where that one came from.
  if (const auto [other, fresh] =
          pictures.all.try_emplace(lowered(path), PagePicture{path, place, size, svg});
      !fresh) {
    throw std::runtime_error(fmt::format("{} is also made by {}", path, other->second.place));
  }
}

// The fingerprint includes the size, since the same drawing at another size gives other pixels.
// The closure holds copies, because the collected pictures are gone by the time it runs.
void addLoosePicture(const PagePicture& picture, Jobs& jobs) {
  const Box size = picture.size;
  jobs.push_back({picture.place, picture.path + ".png",
                  fingerprintOf(fmt::format("0 0 {} {}", size.width, size.height) + picture.svg),
                  [size, svg = picture.svg](const fs::path& file) {
                    Raster raster(size.width, size.height);
                    raster.draw(svg);
                    raster.savePng(file);
                  }});
}

/// Moves the pictures that each `Page` names onto it.
std::vector<PagePicture> paged(Pictures& pictures) {
  // Copies are returned in page order, then in the order each page lists them.
  std::vector<PagePicture> onPages;
  for (const PageList& page : pictures.pages) {
    std::istringstream paths(page.pictures);
    for (std::string path; paths >> path;) {
      const auto found = pictures.all.find(lowered(path));
      const auto fail = [&](std::string_view problem) {
        return std::runtime_error(fmt::format("{}: {} {}", page.place, path, problem));
      };
      if (found == pictures.all.end()) throw fail("is no picture");
      // This also catches a picture listed twice on the same page.
      if (!found->second.page.empty()) throw fail("is on page " + found->second.page + " already");
      // The limit itself is allowed: a side of 512 passes and 513 fails.
      if (std::max(found->second.size.width, found->second.size.height) > kMaxPagedSide) {
        throw fail(fmt::format("is larger than {} pixels a side", kMaxPagedSide));
      }
      // The mark must precede the copy below, which carries it along. The entry left in the map
      // keeps it too, and so gets no file of its own.
      found->second.page = page.name;
      onPages.push_back(found->second);
    }
  }
  return onPages;
}

void addXml(pugi::xml_node xml, const std::string& place, const std::string& path, Jobs& jobs) {
  jobs.push_back(writeJob(place, path + ".xml", innerXml(xml, pugi::format_indent)));
}

// Handlers that can queue their jobs straight away. Each takes the parameters of addXml; a new
// kind with that signature needs only an entry here.
const std::map<std::string_view, decltype(&addXml)> kOutputs{{"Xml", addXml}, {"Skeleton", addSkeleton}};

}  // namespace

void addArtJobs(const fs::path& content, Jobs& jobs) {
  const Sheets sheets(content / "art");
  Pictures pictures;
  for (const Sheets::Sheet& sheet : sheets.all()) {
    expandSheet(sheets, sheet, [&](pugi::xml_node output, const std::string& place) {
      const std::string_view kind = output.name();
      if (kind == "Page") {
        const std::string name = output.attribute("name").value();
        if (name.empty()) throw std::runtime_error("a page needs a name");
        pictures.pages.push_back({name, output.attribute("pictures").value(), place});
        return;
      }
      if (kind != "Picture" && !kOutputs.contains(kind)) {
        throw std::runtime_error(fmt::format("unknown output <{}>", kind));
      }
      const std::string path = output.attribute("path").value();
      if (path.empty()) throw std::runtime_error("an output needs a path");
      // Pictures stay out of the handler table because they go into the collection, not into the
      // jobs.
      if (kind == "Picture") return addPicture(output, place, path, pictures);
      kOutputs.at(kind)(output, place, path, jobs);
    });
  }
  // Marking has to finish before the loop below, which tells loose pictures by their empty page.
  addPageJobs(paged(pictures), jobs);
  for (const auto& [key, picture] : pictures.all) {
    if (picture.page.empty()) addLoosePicture(picture, jobs);
  }
}

}  // namespace bake
