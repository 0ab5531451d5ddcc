/*
 * Loads the video module from a shared library beside the program and lets all claims share one
 * loading. `join` hands out the loading in progress or done, or starts one in the way the mode
 * asks. A `VideoFile` claims the module, waits for it and gets its decoder from there.
 */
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

enum class Mode { kWhereNeeded, kHeld, kInBackground };
std::atomic<Mode> mode = Mode::kWhereNeeded;

}  // namespace

VideoModule::VideoModule(const std::filesystem::path& file) {
  // Bound now, so that the whole of the loading happens here.
  handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_) open_ = reinterpret_cast<OpenVideo>(dlsym(handle_, kOpenVideoSymbol));
  if (!open_) {
    // Tells of whichever step failed, the library or the symbol, and is kept for `open` to repeat.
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

void holdVideoLoading() { mode = Mode::kHeld; }
void startLoadingVideo() { mode = Mode::kInBackground; }
void loadVideoWhereNeeded() { mode = Mode::kWhereNeeded; }

struct VideoClaim::Loading {
  std::shared_future<std::unique_ptr<const VideoModule>> module;
};

VideoClaim::VideoClaim() : loading_(join(false)) {}

std::shared_ptr<const VideoClaim::Loading> VideoClaim::join(bool evenIfHeld) {
  static std::mutex gate;
  // Weak, because a strong pointer here would keep the module loaded until the program ends.
  static std::weak_ptr<const Loading> current;

  // Without the lock, two first claims at once could each start a loading.
  const std::lock_guard lock(gate);
  if (auto joined = current.lock()) return joined;
  // Read once, so that both decisions below rest on the same mode even if another thread changes
  // it.
  const Mode how = mode;
  if (how == Mode::kHeld && !evenIfHeld) return nullptr;
  const auto load = [] {
    const auto besideProgram = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return std::make_unique<const VideoModule>(besideProgram / kVideoModuleName);
  };
  // Deferred loading runs inside the first `get`, on the caller's thread. A held loading that is
  // forced gets a thread, and the caller waits for it.
  const auto policy = how == Mode::kWhereNeeded ? std::launch::deferred : std::launch::async;
  auto started = std::make_shared<const Loading>(Loading{std::async(policy, load).share()});
  current = started;
  return started;
}

bool VideoClaim::ready() {
  using namespace std::chrono_literals;
  if (!loading_) loading_ = join(false);
  // A deferred loading answers `deferred`, not `timeout`, so it counts as ready and `module` then
  // loads it on the spot.
  return loading_ && loading_->module.wait_for(0s) != std::future_status::timeout;
}

const VideoModule& VideoClaim::module() {
  // Forced, `join` never gives null, so the pointer can be followed.
  if (!loading_) loading_ = join(true);
  return *loading_->module.get();
}

VideoFile::VideoFile(const std::filesystem::path& file) : decoder_(claim_.module().open(file)) {
  if (duration() <= 0) throw std::runtime_error("it has no length");
}

VideoFile::~VideoFile() = default;

}  // namespace platform
