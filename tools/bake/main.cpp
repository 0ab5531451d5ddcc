/*
 * Bakes a content folder into a resource folder and reports through the exit code: 0 for success,
 * 1 for any failure, 2 for wrong arguments.
 */
#include <fmt/core.h>

#include <exception>

#include "bake/core/oven.h"
#include "bake/kinds/kinds.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: talvorine-bake CONTENT_DIR RESOURCE_DIR\n");
    return 2;
  }
  try {
    const bake::Report report = bake::run(bake::allJobs(argv[1]), argv[2]);
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    // A run that changes nothing prints nothing here.
    if (report.made + report.removed > 0) {
      fmt::print("Baked {} resources, removed {}.\n", report.made, report.removed);
    }
    return report.errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
