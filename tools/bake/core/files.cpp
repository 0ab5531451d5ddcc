/*
 * Reads and writes whole files as raw bytes, and lists folders in a repeatable order.
 */
#include "bake/core/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  // Flushing here brings a late failure, such as a full disk, to light; the stream's destructor
  // would swallow it.
  if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry);
  }
  // Directory iteration has no fixed order, so sorting keeps results the same from run to run.
  std::ranges::sort(files);
  return files;
}

}  // namespace bake
