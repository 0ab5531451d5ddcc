/*
 * Reads a file whole into a string, and replaces one by filling a draft beside it and renaming the
 * draft over it, so that the old content stays in place until the new is complete.
 */
#include "platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/log.h"

namespace platform {
namespace {

bool writeAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    // An interrupted write leaves the content as it was and is tried again; a short one drops only
    // the bytes that were taken.
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string text(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) return std::nullopt;
  return text;
}

bool replaceFile(const std::filesystem::path& file, std::string_view content) {
  std::error_code reportedBelow;
  std::filesystem::create_directories(file.parent_path(), reportedBelow);

  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());  // Mode 0600.
  // The bytes must be on the disk before the rename makes the draft the file.
  const bool replaced = descriptor >= 0 && writeAll(descriptor, content) && fsync(descriptor) == 0 &&
                        std::rename(draft.c_str(), file.c_str()) == 0;
  // Comes before the close and the unlink, which could change `errno`.
  if (!replaced) logError("Cannot write {}: {}", file.string(), std::strerror(errno));
  if (descriptor >= 0) {
    close(descriptor);
    if (!replaced) unlink(draft.c_str());
  }
  return replaced;
}

}  // namespace platform
