#pragma once

#include <pugixml.hpp>

#include "bake/core/job.h"

namespace bake {

/// Adds the two jobs of a sheet's `Skeleton`: the atlas of its attachments' drawings, and the skeleton file,
/// in which each drawing has given way to its region of the atlas.
void addSkeleton(pugi::xml_node skeleton, const std::string& place, const std::string& path, Jobs& jobs);

}  // namespace bake
