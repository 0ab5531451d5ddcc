#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "bake/core/files.h"
#include "bake/kinds/kinds.h"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

Json readRows(const fs::path& file) {
  try {
    Json rows = Json::parse(readFile(file));
    if (!rows.is_array()) throw std::runtime_error("a table is an array of rows");
    return rows;
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

/// The rows of all `files` as one array, a row to a line. Rows of one file may share an `idx` (a script's
/// do), but the same `idx` in two files is a clash.
std::string joinRows(const std::vector<fs::path>& files) {
  std::vector<std::string> lines;
  std::map<std::string, fs::path> owners;
  for (const fs::path& file : files) {
    for (const Json& row : readRows(file)) {
      lines.push_back(row.dump());
      if (!row.contains("idx")) continue;
      const auto& [idx, owner] = *owners.emplace(row["idx"].dump(), file).first;
      if (owner != file) {
        throw std::runtime_error(
            fmt::format("idx {} is in both {} and {}", idx, owner.string(), file.string()));
      }
    }
  }
  return fmt::format("[\n{}\n]\n", fmt::join(lines, ",\n"));
}

}  // namespace

void addTableJobs(const fs::path& content, Jobs& jobs) {
  const fs::path folder = content / "tables";
  std::map<fs::path, std::vector<fs::path>> tables;
  for (const fs::path& file : filesBelow(folder)) {
    if (file.extension() == ".json")
      tables[folder / *file.lexically_relative(folder).begin()].push_back(file);
  }
  for (const auto& [source, files] : tables) {
    std::string recipe;
    for (const fs::path& file : files) recipe += readFile(file);
    jobs.push_back({source, fmt::format("PatchRes/Json/{}.json", source.stem().string()),
                    fingerprintOf(recipe),
                    [files = files](const fs::path& file) { writeFile(file, joinRows(files)); }});
  }
}

}  // namespace bake
