/*
 * Lists the resource tree once and then answers from that list. The constructor maps kind and
 * lowercase path to a file, and readIndex() adds the packed pictures, which point at their page's
 * file. Lookups go by these maps and not by the disk, so a file added later is not found. load()
 * keeps one shared object for each type and path until releaseUnused() drops it.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <simdjson.h>

#include "engine/scene/fields.h"
#include "platform/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Both sound formats share one kind, so callers need not know which one a file has.
constexpr std::array<std::pair<std::string_view, ResourceKind>, 6> kExtensions{{
    {".png", ResourceKind::kPicture},
    {".ogg", ResourceKind::kSound},
    {".mp3", ResourceKind::kSound},
    {".mp4", ResourceKind::kVideo},
    {".json", ResourceKind::kJson},
    {".xml", ResourceKind::kXml},
}};

constexpr std::string_view kIndex = "atlas/index";

std::string lowered(std::string_view text) {
  std::string lower(text);
  // Without the cast, bytes above 127 could reach tolower as negative values, which is undefined.
  // Each byte stays one byte, so a length taken from the key also fits the original path.
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

}  // namespace

Resources::Resources(const fs::path& root) {
  if (!fs::is_directory(root))
    throw ContentError(fmt::format("There is no resource tree at {}", root.string()));
  // The empty part adds a trailing separator, so that cutting off the folder's length leaves no
  // slash in front of the path.
  const fs::path folder = root / "";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string_view relative = std::string_view(entry.path().native()).substr(folder.native().size());
    const std::string key = lowered(relative);
    for (const auto& [extension, kind] : kExtensions) {
      if (!key.ends_with(extension)) continue;
      const std::size_t length = key.size() - extension.size();
      files_[{kind, key.substr(0, length)}] = {std::string(relative.substr(0, length)),
                                               entry.path().native()};
    }
  }
  // Comes last, because both the index and the pages it names are looked up in files_.
  readIndex();
}

void Resources::readIndex() {
  const auto index = find(kIndex, ResourceKind::kJson);
  if (!index) return;
  try {
    simdjson::dom::parser parser;
    for (const auto field : parser.load(*index).get_object()) {
      const std::string_view path = field.key;
      const simdjson::dom::element entry = field.value;
      const std::string key = lowered(path);
      const auto page = files_.find({ResourceKind::kPicture, lowered(entry["page"].get_string().value())});
      // A picture file of the owner's own wins over its packed copy.
      if (page == files_.end() || files_.contains({ResourceKind::kPicture, key})) continue;
      const auto pair = [&](const char* name) {
        const simdjson::dom::array numbers = entry[name].get_array();
        return Vec2(numbers.at(0).get_int64().value(), numbers.at(1).get_int64().value());
      };
      // The page's file serves as the packed picture's own, so find() needs no special case. The
      // key now being in files_, a second entry for the same path is skipped.
      files_[{ResourceKind::kPicture, key}] = {std::string(path), page->second.location};
      regions_[key] = {std::string(path), page->second.path, pair("at"), pair("size")};
    }
  } catch (const simdjson::simdjson_error& error) {
    throw ContentError(fmt::format("Cannot read {}: {}", index->string(), error.what()));
  }
}

const Resources::Region* Resources::region(std::string_view path) const {
  const auto found = regions_.find(lowered(path));
  return found == regions_.end() ? nullptr : &found->second;
}

std::optional<fs::path> Resources::find(std::string_view path, ResourceKind kind) const {
  const auto found = files_.find({kind, lowered(path)});
  if (found == files_.end()) return std::nullopt;
  return found->second.location;
}

std::vector<std::string> Resources::list(std::string_view prefix, ResourceKind kind) const {
  const std::string start = lowered(prefix);
  std::vector<std::string> paths;
  // The map's sorting by lowercase key gives the order. The prefix is plain text, not a folder:
  // "ui/a" also matches "ui/apple".
  for (const auto& [key, file] : files_) {
    if (key.first == kind && key.second.starts_with(start)) paths.push_back(file.path);
  }
  return paths;
}

std::optional<std::string> Resources::readText(std::string_view path, ResourceKind kind) const {
  const auto file = find(path, kind);
  return file ? platform::readFile(*file) : std::nullopt;
}

std::shared_ptr<void> Resources::load(std::string_view path, ResourceKind kind, std::type_index type,
                                      const Opener& open) {
  // A failure is kept too, so that asking every frame does not repeat its log line.
  const auto [entry, isNew] = loaded_.try_emplace({type, lowered(path)});
  if (!isNew) return entry->second;
  try {
    const auto file = find(path, kind);
    if (!file) throw ContentError("no such resource");
    // `open` may load other resources in turn, as a packed picture loads its page. Inserting them
    // leaves `entry` valid, since a std::map does not move its elements.
    entry->second = open(*file);
  } catch (const std::exception& error) {
    logError("Cannot load {}: {}", path, error.what());
  }
  return entry->second;
}

// A count of 1 is the cache's own pointer. A kept failure is null and has a count of 0, so it
// stays and is not tried again. Passes repeat until one drops nothing: a packed picture that goes
// in one pass may free its page for the next.
void Resources::releaseUnused() {
  // Dropping a skeleton or an animation may leave its pictures unused in turn.
  while (std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
  }
}

// Failures stay in the map as null and are not counted.
int Resources::loadedCount(std::type_index type) const {
  return static_cast<int>(std::ranges::count_if(
      loaded_, [&](const auto& entry) { return entry.first.first == type && entry.second; }));
}

}  // namespace engine
