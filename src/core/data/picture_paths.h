#pragma once

#include <fmt/core.h>

#include <string>

// The folders that more than one screen takes pictures from. The tables name a picture by a number or a word.

namespace game {

std::string areaPath(const auto& name) { return fmt::format("PatchRes/area/{}", name); }
std::string artworkPath(const auto& name) { return fmt::format("PatchRes/Artwork/{}", name); }
std::string backgroundPath(const auto& name) { return fmt::format("PatchRes/BackGrounds/{}", name); }
std::string cardPath(const auto& name) { return fmt::format("PatchRes/card/{}", name); }
std::string facePath(const auto& name) { return fmt::format("PatchRes/portrait/{}", name); }
std::string noticePath(const auto& name) { return fmt::format("PatchRes/Notice/{}", name); }
std::string profilePath(const auto& name) { return fmt::format("Intro/Portrait/{}", name); }
std::string thumbnailPath(const auto& name) { return fmt::format("PatchRes/Ui/icon/{}", name); }

/// An actor's template, or the picture of one without a skeleton, such as a monster.
std::string actorPath(const auto& name) { return fmt::format("PatchRes/Characters/{}", name); }

/// The lobby's two backgrounds.
inline constexpr int kDayBackground = 1039, kNightBackground = 1012;

}  // namespace game
