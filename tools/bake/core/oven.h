#pragma once

#include "bake/core/job.h"

namespace bake {

struct Report {
  int made = 0;
  int removed = 0;
  std::vector<std::string> errors;  ///< One for each job that failed; the next run tries those again.
};

/// Brings `tree` up to date: runs, on all cores, the jobs whose output is missing or stale, and removes what
/// an earlier run made and no job makes now. Throws, before touching anything, if two jobs claim one output
/// or an output lies outside the tree.
Report run(const Jobs& jobs, const fs::path& tree);

}  // namespace bake
