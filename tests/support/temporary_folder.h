/*
 * Ties a folder on disk to the lifetime of one object, so that files written through it vanish at
 * the end of the scope.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace test {

/// A new, empty folder that goes when this does.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // `mkdtemp` overwrites the six X's in place, hence the mutable string.
    std::string pattern = std::filesystem::temp_directory_path() / "talvorine-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    path_ = pattern;
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path_); }
  // Two copies would both remove the same folder.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // `name` may hold subfolders; a file already there is overwritten.
  std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << content;
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace test
