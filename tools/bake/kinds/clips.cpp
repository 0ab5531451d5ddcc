/*
 * Turns the sheets of the video folder into movie jobs. Each clip is read into SVG text while jobs
 * are listed, so a malformed one stops the listing, and is drawn and encoded only when its job
 * runs.
 */
#include <fmt/core.h>

#include "bake/art/expander.h"
#include "bake/art/raster.h"
#include "bake/kinds/kinds.h"
#include "bake/video/movie_writer.h"

namespace bake {
namespace {

constexpr int kFramesPerSecond = 24;
/// Clips are drawn in the canvas's units, whatever their size.
constexpr auto kView = "0 0 720 1280";

/// SVG documents: the backdrop is drawn once, and each frame over a copy of it.
struct Clip {
  Box size;
  std::string backdrop;
  std::vector<std::string> frames;
};

Clip readClip(pugi::xml_node node) {
  if (node.name() != std::string_view("Clip")) throw std::runtime_error("the only output here is <Clip>");
  Clip clip{sizeOf(node), svgDocument(node.child("Backdrop"), kView)};
  for (pugi::xml_node frame : node.children("Frame")) {
    // Each frame becomes a document of its own, so it needs the clip's shared definitions inside
    // it. Without any, nothing is added.
    frame.prepend_copy(node.child("defs"));
    clip.frames.push_back(svgDocument(frame, kView));
  }
  if (clip.frames.empty()) throw std::runtime_error("a clip needs a frame");
  return clip;
}

void writeClip(const Clip& clip, const fs::path& file) {
  Raster backdrop(clip.size.width, clip.size.height);
  backdrop.draw(clip.backdrop);
  MovieWriter movie(file, clip.size.width, clip.size.height, kFramesPerSecond);
  for (const std::string& svg : clip.frames) {
    // Copying the drawn backdrop gives each frame a fresh start and saves drawing it again.
    Raster frame = backdrop;
    frame.draw(svg);
    movie.add(frame.pixels());
  }
  movie.finish();
}

}  // namespace

void addClipJobs(const fs::path& content, Jobs& jobs) {
  Sheets sheets(content / "art");
  // The art sheets are loaded for their definitions only. Expansion starts after them, which
  // relies on the second folder's sheets being appended.
  const size_t artSheets = sheets.all().size();
  sheets.addFolder(content / "video");
  for (size_t index = artSheets; index < sheets.all().size(); ++index) {
    expandSheet(sheets, sheets.all()[index], [&](pugi::xml_node output, const std::string& place) {
      // Taken before readClip adds definitions to the frames, and over the whole document that
      // holds the output.
      const size_t fingerprint = fingerprintOf(innerXml(output.root()));
      jobs.push_back({place, fmt::format("{}.mp4", output.attribute("path").value()), fingerprint,
                      [clip = readClip(output)](const fs::path& file) { writeClip(clip, file); }});
    });
  }
}

}  // namespace bake
