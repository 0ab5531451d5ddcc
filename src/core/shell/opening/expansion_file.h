#pragma once

#include <filesystem>
#include <string>

namespace game {

/// Seconds between two looks for an expansion file that has not arrived.
inline constexpr float kExpansionPollInterval = 0.5f;

inline std::string fileUrl(const std::filesystem::path& file) { return "file://" + file.string(); }

}  // namespace game
