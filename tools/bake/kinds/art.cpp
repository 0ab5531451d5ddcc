#include <fmt/core.h>

#include <algorithm>

#include "bake/art/expander.h"
#include "bake/art/pages.h"
#include "bake/art/raster.h"
#include "bake/art/skeleton.h"
#include "bake/kinds/kinds.h"

namespace bake {
namespace {

/// The largest side of a picture that a packed sheet puts on a page; larger ones cost more in pixels than in
/// draws.
constexpr int kMaxPackedSide = 512;

/// The pictures of the sheets marked `packed`, which go onto shared pages, and where each picture is made.
struct Pictures {
  std::vector<PagePicture> packed;
  std::map<std::string, std::string> places;
};

void addPicture(pugi::xml_node picture, const std::string& place, const std::string& path, bool packs,
                Pictures& pictures, Jobs& jobs) {
  std::string key = path;
  std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
  if (const auto [other, fresh] = pictures.places.emplace(key, place); !fresh) {
    throw std::runtime_error(fmt::format("{} is also made by {}", path, other->second));
  }
  const Box size = sizeOf(picture);
  const std::string whole = fmt::format("0 0 {} {}", size.width, size.height);
  const std::string svg = svgDocument(picture, picture.attribute("view").as_string(whole.c_str()));
  if (packs && std::max(size.width, size.height) <= kMaxPackedSide) {
    pictures.packed.push_back({path, place, size, svg});
    return;
  }
  jobs.push_back({place, path + ".png", fingerprintOf(whole + svg), [=](const fs::path& file) {
                    Raster raster(size.width, size.height);
                    raster.draw(svg);
                    raster.savePng(file);
                  }});
}

void addXml(pugi::xml_node xml, const std::string& place, const std::string& path, Jobs& jobs) {
  jobs.push_back(writeJob(place, path + ".xml", innerXml(xml, pugi::format_indent)));
}

const std::map<std::string_view, decltype(&addXml)> kOutputs{{"Xml", addXml}, {"Skeleton", addSkeleton}};

}  // namespace

void addArtJobs(const fs::path& content, Jobs& jobs) {
  const Sheets sheets(content / "art");
  Pictures pictures;
  for (const Sheets::Sheet& sheet : sheets.all()) {
    const bool packs = sheet.document.document_element().attribute("packed").as_bool();
    expandSheet(sheets, sheet, [&](pugi::xml_node output, const std::string& place) {
      const std::string_view name = output.name();
      if (name != "Picture" && !kOutputs.contains(name)) {
        throw std::runtime_error(fmt::format("unknown output <{}>", name));
      }
      const std::string path = output.attribute("path").value();
      if (path.empty()) throw std::runtime_error("an output needs a path");
      if (name == "Picture") return addPicture(output, place, path, packs, pictures, jobs);
      kOutputs.at(name)(output, place, path, jobs);
    });
  }
  addPageJobs(pictures.packed, jobs);
}

}  // namespace bake
