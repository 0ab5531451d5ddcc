/*
 * Bakes a skeleton element into a PNG atlas and an XML description that points into it. The entry
 * point only queues two jobs, and both wait on one shared drawing of the atlas. Attachments and
 * atlas entries are paired by position alone, so drawing and describing must select the same nodes
 * in the same order.
 */
#include "bake/art/skeleton.h"

#include <fmt/core.h>

#include <future>
#include <sstream>

#include "bake/art/atlas.h"
#include "bake/core/files.h"

namespace bake {
namespace {

constexpr auto kAttachments = "Skin/Attachment";

Box viewOf(pugi::xml_node skeleton) {
  Box view;
  std::istringstream(skeleton.attribute("view").value()) >> view.x >> view.y >> view.width >> view.height;
  if (view.width < 1 || view.height < 1) throw std::runtime_error("view must be \"x y width height\"");
  return view;
}

Atlas drawAttachments(pugi::xml_node skeleton) {
  std::vector<std::string> drawings;
  for (const pugi::xpath_node& attachment : skeleton.select_nodes(kAttachments)) {
    drawings.push_back(svgDocument(attachment.node(), skeleton.attribute("view").value()));
  }
  return packAtlas(drawings, viewOf(skeleton));
}

std::string describe(pugi::xml_node source, const Atlas& atlas) {
  pugi::xml_document document;
  pugi::xml_node skeleton = document.append_copy(source);
  skeleton.attribute("path").set_name("atlas");
  // Only the copy loses its view; the source still supplies it to the next line.
  skeleton.remove_attribute("view");
  const Box view = viewOf(source);
  auto entry = atlas.entries.begin();
  for (const pugi::xpath_node& found : skeleton.select_nodes(kAttachments)) {
    const auto& [ink, region] = *entry++;
    pugi::xml_node attachment = found.node();
    attachment.remove_children();
    // Positions are in the view's coordinates: a view that starts at x = -50 with ink at x = 20
    // gives -30.
    const auto set = [&](const char* name, int x, int y) {
      attachment.append_attribute(name) = fmt::format("{},{}", x, y).c_str();
    };
    set("at", view.x + ink.x, view.y + ink.y);
    set("from", region.x, region.y);
    set("size", region.width, region.height);
  }
  return innerXml(document, pugi::format_indent);
}

}  // namespace

// The jobs share their own copy of the element, so they do not depend on how long the caller's
// node lives.
void addSkeleton(pugi::xml_node skeleton, const std::string& place, const std::string& path, Jobs& jobs) {
  const auto source = std::make_shared<pugi::xml_document>();
  source->append_copy(skeleton);
  const size_t fingerprint = fingerprintOf(innerXml(*source));
  // Drawn once, by whichever of the two jobs needs it first.
  const std::shared_future<Atlas> atlas =
      std::async(std::launch::deferred, [source] { return drawAttachments(source->first_child()); });
  // If drawing throws, the shared future rethrows the same error in both jobs.
  jobs.push_back(
      {place, path + ".png", fingerprint, [=](const fs::path& file) { atlas.get().page.savePng(file); }});
  jobs.push_back({place, path + ".xml", fingerprint, [=](const fs::path& file) {
                    writeFile(file, describe(source->first_child(), atlas.get()));
                  }});
}

}  // namespace bake
