/*
 * Turns bytes already in memory into a job, hashing them before they move into the closure that
 * writes them.
 */
#include "bake/core/job.h"

#include "bake/core/files.h"

namespace bake {

Job writeJob(std::string source, std::string output, std::string bytes) {
  const size_t fingerprint = fingerprintOf(bytes);
  return {std::move(source), std::move(output), fingerprint,
          [bytes = std::move(bytes)](const fs::path& file) { writeFile(file, bytes); }};
}

}  // namespace bake
