#include "platform/video_file.h"

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>

#include "platform/log.h"

namespace platform {
namespace {

std::atomic<bool> loadsInBackground = false;

}  // namespace

VideoModule::VideoModule(const std::filesystem::path& file) {
  // Bound now, so that the whole of the loading happens here.
  handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_) open_ = reinterpret_cast<OpenVideo>(dlsym(handle_, kOpenVideoSymbol));
  if (!open_) {
    const char* why = dlerror();
    error_ = why ? why : "it has no entry point";
    logError("No video can be played: {}", error_);
  }
}

VideoModule::~VideoModule() {
  if (handle_) dlclose(handle_);
}

std::unique_ptr<VideoDecoder> VideoModule::open(const std::filesystem::path& file) const {
  if (!open_) throw std::runtime_error("the video module is missing: " + error_);
  return std::unique_ptr<VideoDecoder>(open_(file.c_str()));
}

void loadVideoInBackground(bool inBackground) { loadsInBackground = inBackground; }

struct VideoClaim::Loading {
  std::shared_future<std::unique_ptr<const VideoModule>> module;
};

VideoClaim::VideoClaim() {
  static std::mutex gate;
  static std::weak_ptr<const Loading> current;

  const std::lock_guard lock(gate);
  loading_ = current.lock();
  if (loading_) return;
  const auto policy = loadsInBackground ? std::launch::async : std::launch::deferred;
  const auto load = [] {
    const auto besideProgram = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return std::make_unique<const VideoModule>(besideProgram / kVideoModuleName);
  };
  loading_ = std::make_shared<const Loading>(Loading{std::async(policy, load).share()});
  current = loading_;
}

bool VideoClaim::ready() const {
  using namespace std::chrono_literals;
  return loading_->module.wait_for(0s) != std::future_status::timeout;
}

const VideoModule& VideoClaim::module() const { return *loading_->module.get(); }

VideoFile::VideoFile(const std::filesystem::path& file) : decoder_(claim_.module().open(file)) {
  if (duration() <= 0) throw std::runtime_error("it has no length");
}

VideoFile::~VideoFile() = default;

}  // namespace platform
