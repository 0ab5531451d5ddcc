#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<std::string> readFile(const std::filesystem::path& file);

/// Writes a file that only its owner may read, making its folder if need be. Whenever the process dies, the
/// old or the new file is there, whole. False after an error line.
bool replaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace platform
