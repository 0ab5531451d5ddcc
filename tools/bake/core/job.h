#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// How to make one file of the resource tree. Listing a job is cheap; `make` does the work.
struct Job {
  std::string source;  ///< Named in errors: a file, with a line where there is one.
  std::string output;  ///< Relative to the resource tree, with its extension.
  size_t fingerprint;  ///< Of everything that the output depends on; `make` runs only when it changes.
  std::function<void(const fs::path& file)> make;  ///< Runs on any thread; throws to fail.
};

using Jobs = std::vector<Job>;

inline size_t fingerprintOf(std::string_view recipe) { return std::hash<std::string_view>{}(recipe); }

/// A job whose output is `bytes`.
Job writeJob(std::string source, std::string output, std::string bytes);

}  // namespace bake
