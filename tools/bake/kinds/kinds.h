#pragma once

#include "bake/core/job.h"

namespace bake {

// Each kind of source adds the jobs for its folder of `content`, and throws on a source that it cannot read.
void addCopyJobs(const fs::path& content, Jobs& jobs);
void addTableJobs(const fs::path& content, Jobs& jobs);
void addArtJobs(const fs::path& content, Jobs& jobs);
void addSoundJobs(const fs::path& content, Jobs& jobs);
void addClipJobs(const fs::path& content, Jobs& jobs);

inline Jobs allJobs(const fs::path& content) {
  Jobs jobs;
  for (const auto addJobs : {addCopyJobs, addTableJobs, addArtJobs, addSoundJobs, addClipJobs})
    addJobs(content, jobs);
  return jobs;
}

}  // namespace bake
