#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "bake/core/files.h"
#include "bake/core/oven.h"
#include "bake/kinds/kinds.h"

namespace bake {

/// A content folder and a resource tree of the test's own.
class Bake : public testing::Test {
 protected:
  ~Bake() override { fs::remove_all(root); }

  void put(const std::string& source, std::string_view text) {
    fs::create_directories((content / source).parent_path());
    writeFile(content / source, text);
  }
  void putSheet(const std::string& body) { put("art/a.xml", "<Sheet>\n" + body + "</Sheet>"); }
  Report bake() { return run(allJobs(content), tree); }

  /// The first error of a run, whether it stops the run or only one job.
  std::string error() {
    try {
      const Report report = bake();
      return report.errors.empty() ? "" : report.errors.front();
    } catch (const std::exception& error) {
      return error.what();
    }
  }

  const fs::path root = mkdtemp((testing::TempDir() + "bake-XXXXXX").data());
  const fs::path content = root / "content";
  const fs::path tree = root / "tree";
};

}  // namespace bake
