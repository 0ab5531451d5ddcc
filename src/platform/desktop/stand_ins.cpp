#include "platform/desktop/stand_ins.h"

#include <cstdint>
#include <fstream>
#include <random>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr std::string_view kMainFileName = "main.obb";
constexpr std::string_view kFileScheme = "file://";
// The player sees these in the sign-in alert; the file's path goes to the log.
constexpr std::string_view kUnreadableId = "サインインの記録を読み込めませんでした。";
constexpr std::string_view kUnwritableId = "サインインの記録を保存できませんでした。";

/// A local file needs no cache: its load is over as soon as it has been opened.
class EndedLoad : public FileLoad {
 public:
  explicit EndedLoad(std::string error) : error_(std::move(error)) {}

  float progress() const override { return 1; }
  bool done() const override { return true; }
  std::string error() const override { return error_; }

 private:
  std::string error_;
};

}  // namespace

std::optional<std::filesystem::path> LocalExpansion::mainFile() const {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(folder_ / kMainFileName, ignored)) return std::nullopt;
  return folder_ / kMainFileName;
}

void LocalExpansion::startDownload() {
  logWarning("There is no store to download from; put the expansion file at {}",
             (folder_ / kMainFileName).string());
}

std::unique_ptr<FileLoad> LocalExpansion::load(const std::string& url) {
  const bool opened = url.starts_with(kFileScheme) && std::ifstream(url.substr(kFileScheme.size())).is_open();
  return std::make_unique<EndedLoad>(opened ? "" : "Cannot open " + url);
}

SignInResult LocalSignIn::signIn() const {
  std::error_code ignored;
  if (std::filesystem::exists(idFile_, ignored)) {
    // A new id would be a new account, so a damaged file is reported and left as it is.
    std::string id;
    if (std::ifstream(idFile_) >> id) return {true, id};
    logWarning("Cannot read the sign-in id in {}", idFile_.string());
    return {.error = std::string(kUnreadableId)};
  }
  std::random_device entropy;
  const std::string id = std::to_string(std::uniform_int_distribution<std::int64_t>(1)(entropy));
  if (!replaceFile(idFile_, id + '\n')) return {.error = std::string(kUnwritableId)};
  return {true, id};
}

}  // namespace platform
