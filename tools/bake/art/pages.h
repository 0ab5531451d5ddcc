#pragma once

#include "bake/art/raster.h"
#include "bake/core/job.h"

namespace bake {

/// A picture that goes onto a shared page rather than into a file of its own.
struct PagePicture {
  std::string path;   ///< Its resource path.
  std::string place;  ///< "file:line" of its source.
  Box size;
  std::string svg;
  std::string page;  ///< The name of the pages that it shares with others; empty for a file of its own.
};

/// The resource path of the index of all packed pictures.
inline constexpr auto kPageIndex = "Atlas/index";

/// Adds the jobs for the pages that hold `pictures`, those of one folder together, and for the index that
/// says where each lies.
void addPageJobs(const std::vector<PagePicture>& pictures, Jobs& jobs);

}  // namespace bake
