/*
 * Lists source files to be copied unchanged, so that "scenes/town/a.json" lands in
 * "Scenes/town/a.json". The bytes are read while listing, since the fingerprint is their hash.
 */
#include "bake/core/files.h"
#include "bake/kinds/kinds.h"

namespace bake {
namespace {

void copyFolder(const fs::path& folder, const fs::path& destination, Jobs& jobs) {
  for (const fs::path& file : filesBelow(folder)) {
    jobs.push_back(writeJob(file, destination / file.lexically_relative(folder), readFile(file)));
  }
}

}  // namespace

void addCopyJobs(const fs::path& content, Jobs& jobs) {
  copyFolder(content / "scenes", "Scenes", jobs);
  copyFolder(content / "templates", "", jobs);
}

}  // namespace bake
