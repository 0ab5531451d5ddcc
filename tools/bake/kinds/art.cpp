#include <fmt/core.h>

#include "bake/art/expander.h"
#include "bake/art/raster.h"
#include "bake/art/skeleton.h"
#include "bake/kinds/kinds.h"

namespace bake {
namespace {

void addPicture(pugi::xml_node picture, const std::string& place, const std::string& path, Jobs& jobs) {
  const Box size = sizeOf(picture);
  const std::string whole = fmt::format("0 0 {} {}", size.width, size.height);
  const std::string svg = svgDocument(picture, picture.attribute("view").as_string(whole.c_str()));
  jobs.push_back({place, path + ".png", fingerprintOf(whole + svg), [=](const fs::path& file) {
                    Raster raster(size.width, size.height);
                    raster.draw(svg);
                    raster.savePng(file);
                  }});
}

void addXml(pugi::xml_node xml, const std::string& place, const std::string& path, Jobs& jobs) {
  jobs.push_back(writeJob(place, path + ".xml", innerXml(xml, pugi::format_indent)));
}

const std::map<std::string_view, decltype(&addXml)> kOutputs{
    {"Picture", addPicture}, {"Xml", addXml}, {"Skeleton", addSkeleton}};

}  // namespace

void addArtJobs(const fs::path& content, Jobs& jobs) {
  const Sheets sheets(content / "art");
  for (const Sheets::Sheet& sheet : sheets.all()) {
    expandSheet(sheets, sheet, [&](pugi::xml_node output, const std::string& place) {
      const auto kind = kOutputs.find(output.name());
      if (kind == kOutputs.end()) throw std::runtime_error(fmt::format("unknown output <{}>", output.name()));
      const std::string path = output.attribute("path").value();
      if (path.empty()) throw std::runtime_error("an output needs a path");
      kind->second(output, place, path, jobs);
    });
  }
}

}  // namespace bake
