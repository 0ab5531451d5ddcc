#include "platform/video_file.h"

#include <dlfcn.h>

#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>

#include "platform/log.h"

namespace platform {
namespace {

using Module = std::shared_future<std::shared_ptr<const VideoModule>>;

struct Loading {
  std::mutex gate;
  bool held = false;
  Module module;

  /// Never closed: FFmpeg's libraries keep threads and handlers that would outlive their code.
  Module start(std::launch policy) {
    const std::lock_guard lock(gate);
    held = false;
    if (!module.valid()) {
      module = std::async(policy, [] {
                 const auto besideProgram = std::filesystem::read_symlink("/proc/self/exe").parent_path();
                 return std::make_shared<const VideoModule>(besideProgram / kVideoModuleName);
               }).share();
    }
    return module;
  }
};

Loading& loading() {
  static Loading instance;
  return instance;
}

}  // namespace

void holdVideoLoading() {
  const std::lock_guard lock(loading().gate);
  loading().held = !loading().module.valid();
}

void startLoadingVideo() { loading().start(std::launch::async); }

bool videoLoaded() {
  using namespace std::chrono_literals;
  Loading& state = loading();
  const std::lock_guard lock(state.gate);
  if (!state.module.valid()) return !state.held;
  return state.module.wait_for(0s) != std::future_status::timeout;
}

VideoModule::VideoModule(const std::filesystem::path& file) {
  // Bound now, so that the whole of the loading happens here.
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module) open_ = reinterpret_cast<OpenVideo>(dlsym(module, kOpenVideoSymbol));
  if (!open_) {
    const char* why = dlerror();
    error_ = why ? why : "it has no entry point";
    logError("No video can be played: {}", error_);
  }
}

std::unique_ptr<VideoDecoder> VideoModule::open(const std::filesystem::path& file) const {
  if (!open_) throw std::runtime_error("the video module is missing: " + error_);
  return std::unique_ptr<VideoDecoder>(open_(file.c_str()));
}

VideoFile::VideoFile(const std::filesystem::path& file)
    : decoder_(loading().start(std::launch::deferred).get()->open(file)) {
  if (duration() <= 0) throw std::runtime_error("it has no length");
}

VideoFile::~VideoFile() = default;

}  // namespace platform
