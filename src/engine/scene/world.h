#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/scene/input.h"
#include "engine/scene/object.h"

namespace platform {
class AudioOutput;
class Device;
class Fonts;
class Gpu;
class HttpClient;
class Settings;
class TextEntry;
}  // namespace platform

namespace engine {

class Blueprints;
class EventRouter;
class Renderer;

/// All that the engine takes from outside. A run with the same host, frame times and events repeats exactly.
struct Host {
  platform::Gpu& gpu;
  platform::Fonts& fonts;
  platform::TextEntry& textEntry;
  platform::AudioOutput& audio;
  platform::HttpClient& http;
  platform::Settings& settings;
  platform::Device& device;
  std::filesystem::path resourceRoot;
  std::uint32_t seed = 0;
};

/// The scene tree and the frame loop's order of work. There is one at a time; `world()` gives it.
class World {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kLongestFrame = 1.f / 3;
  /// A picture that no frame has drawn for this long gives back its texture.
  static constexpr std::uint64_t kFramesUnusedBeforeDrop = 300;
  static constexpr std::uint64_t kFramesBetweenSweeps = 60;
  /// So long after a scene is loaded or unloaded, what no frame has drawn since gives back its texture: the
  /// screen left behind, or hidden under the new one, is not held beside the new one's as they come in.
  static constexpr std::uint64_t kFramesAfterSwitchBeforeDrop = 5;
  /// Until a switch settles, what no frame has drawn for this long goes too: a curtain drawn over the switch,
  /// once it has lifted.
  static constexpr std::uint64_t kFramesUnusedWhileSettling = 30;
  static constexpr std::uint64_t kFramesSwitchSettles = kFramesUnusedBeforeDrop;

  explicit World(Host host);
  ~World();

  /// Everything of a frame but the drawing. Throws `ContentError` when a scene file is broken.
  void step(float frameTime);
  /// Draws what the last step left, and whether that has changed anything: only then has the caller to
  /// present it. A picture that is met for the first time shows from the next frame on; a `whole` drawing,
  /// such as one that is read back, waits for it.
  bool draw(bool whole = false);
  Renderer& renderer() { return *renderer_; }

  const Host& host() const { return host_; }
  Resources& resources() { return resources_; }
  Input& input() { return input_; }
  EventRouter& events() { return *events_; }
  std::mt19937& random() { return random_; }
  /// The length of the running frame, or of the fixed step while that runs.
  float deltaTime() const { return deltaTime_; }
  double time() const { return time_; }
  int targetFrameRate = 60;

  /// The nameless object above all roots.
  Object& top() { return top_; }
  /// The components of all shown objects, in tree order. `treeVersion` changes whenever they do.
  const std::vector<Component*>& shownComponents();
  std::uint64_t treeVersion() const { return treeVersion_; }

  // Loads take effect at the start of the next frame.
  void loadScene(std::string name) { pendingLoads_.push_back({std::move(name), false}); }
  void loadSceneAdditive(std::string name) { pendingLoads_.push_back({std::move(name), true}); }
  /// Destroys the scene's roots at once.
  void unloadScene(std::string_view name);
  /// Missing, after an error line, when the template is missing or broken.
  Ref<Object> instantiate(std::string_view path, Object& parent);
  /// Takes effect once the objects destroyed in this frame have let go of theirs.
  void releaseUnusedResources() { releaseRequested_ = true; }

 private:
  friend class Component;
  friend class Object;

  struct PendingLoad {
    std::string scene;
    bool additive;
  };
  struct RunningRoutine {
    std::shared_ptr<Component> owner;
    Routine routine;
    std::uint64_t lastRun = 0;
    bool ended = false;
  };

  void applyPendingLoads();
  void addScene(const std::string& name);
  void listShown(const Object& object);
  void runFixedSteps(float frameTime);
  void dispatchInput();
  void runStartHooks();
  void runStep(void (Component::*step)(), bool Component::*wanted);
  void startRoutine(Component& owner, Routine routine);
  void runRoutines();
  void resume(RunningRoutine& running);
  void endRoutinesOf(const Component& owner);
  void freeDestroyed();

  Host host_;
  Resources resources_;
  std::unique_ptr<Blueprints> blueprints_;
  std::unique_ptr<EventRouter> events_;
  std::unique_ptr<Renderer> renderer_;
  Input input_;
  std::mt19937 random_;

  Object top_{""};
  std::string mainScene_;
  std::vector<PendingLoad> pendingLoads_;
  std::list<RunningRoutine> routines_;
  std::vector<std::shared_ptr<void>> destroyed_;
  bool releaseRequested_ = false;
  bool scenesChanged_ = false;    ///< What they held goes back to the system once freed.
  std::uint64_t switchedAt_ = 0;  ///< The frame of the last scene loaded or unloaded, until it settles.
  std::uint64_t sweptAt_ = 0;     ///< The frame of the last sweep since then.

  std::uint64_t treeVersion_ = 1;
  std::uint64_t listedVersion_ = 0;
  std::vector<Component*> shown_;
  std::vector<Component*> stepping_;  ///< Those of `shown_` that have a hook still to run, or a step.

  std::uint64_t frame_ = 0;
  double time_ = 0;
  float deltaTime_ = 0;
  float fixedBacklog_ = 0;
};

World& world();

}  // namespace engine
