#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view bytes);

/// The files at any depth below `folder`, in name order, without hidden ones. An absent folder has none.
std::vector<fs::path> filesBelow(const fs::path& folder);

}  // namespace bake
