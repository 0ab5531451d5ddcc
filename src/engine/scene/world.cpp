/*
 * Drives the engine one frame at a time. `step` applies scene loads, then runs fixed steps, input,
 * start hooks, frame hooks, routines and layout, and frees destroyed objects last; `draw` renders
 * and gives back textures that have gone unused. Hooks may change the tree at any point, so they
 * are called from copies of a component list that is rebuilt when the tree version moves, with
 * `shown_` checked again before each call.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <cassert>

#include "engine/render/renderer.h"
#include "engine/resources/picture.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/builder.h"
#include "engine/scene/fields.h"
#include "engine/ui/event_router.h"
#include "engine/ui/layout.h"
#include "platform/http.h"
#include "platform/memory.h"

namespace engine {
namespace {

World* current = nullptr;

// Fitting a size invalidates the layouts around it; nested fitters settle within a few passes.
constexpr int kLayoutPasses = 4;

}  // namespace

World& world() {
  assert(current);
  return *current;
}

World::World(Host host)
    : host_(std::move(host)),
      resources_(host_.resourceRoot),
      blueprints_(std::make_unique<Blueprints>(resources_)),
      events_(std::make_unique<EventRouter>()),
      renderer_(std::make_unique<Renderer>(host_.gpu, host_.fonts)),
      random_(host_.seed) {
  assert(!current);
  current = this;
  // Nothing is above the top to make it shown, and everything below derives its own state from it.
  top_.shown_ = true;
}

World::~World() {
  // Destroying objects calls `world()`, so `current` is cleared only after they and their routines
  // are gone.
  top_.destroyChildren();
  routines_.clear();
  destroyed_.clear();
  current = nullptr;
}

void World::step(float frameTime) {
  // After a long stall the game falls behind real time instead of catching up in a burst of fixed
  // steps.
  frameTime = std::min(frameTime, kLongestFrame);
  ++frame_;
  time_ += frameTime;

  applyPendingLoads();
  runFixedSteps(frameTime);
  host_.http.poll();
  dispatchInput();
  runStartHooks();
  runStep(&Component::onFrame, &Component::hasFrameStep_);
  runRoutines();
  for (int pass = 0; pass < kLayoutPasses; ++pass) updateLayout(top_);
  freeDestroyed();
}

bool World::draw(bool whole) {
  const bool changed = renderer_->draw(frame_, whole);
  // What no frame has drawn for a while gives back its texture: a screen left behind, a popup closed. The
  // frame just drawn asked for every texture it holds.
  const auto dropUnusedSince = [this](std::uint64_t since) {
    int dropped = 0;
    resources_.forEachLoaded<Picture>(
        [&](Picture& picture) { dropped += picture.dropTextureUnusedSince(since); });
    return dropped;
  };
  // The second test keeps the subtraction below from going under zero.
  if (frame_ % kFramesBetweenSweeps == 0 && frame_ > kFramesUnusedBeforeDrop) {
    dropUnusedSince(frame_ - kFramesUnusedBeforeDrop);
  }
  if (switchedAt_) {
    // First what the new screen has not drawn; then, until the switch settles, what has gone out of view.
    const bool first = sweptAt_ == 0;
    // If the first wait were 10 frames and the later one 5, a switch at frame 100 would be swept
    // at 110, 115, 120 and so on until it settles. The first sweep drops what was not drawn since
    // frame 100, the later ones what was not drawn in the last 5 frames.
    const std::uint64_t due =
        first ? switchedAt_ + kFramesAfterSwitchBeforeDrop : sweptAt_ + kFramesUnusedWhileSettling;
    if (frame_ >= due) {
      const std::uint64_t since = first ? switchedAt_ : frame_ - kFramesUnusedWhileSettling;
      if (dropUnusedSince(since) > 0 || first) platform::returnFreedMemory();
      sweptAt_ = frame_;
    }
    if (frame_ >= switchedAt_ + kFramesSwitchSettles) switchedAt_ = 0;
  }
  return changed;
}

void World::applyPendingLoads() {
  // The list is emptied first, so a load requested by a hook in here waits for the next frame.
  for (const PendingLoad& load : std::exchange(pendingLoads_, {})) {
    if (!load.additive) {
      for (const Ref<Object>& root : top_.children()) {
        // An empty name marks a root that survives loads. The reference may be missing if a hook
        // destroyed that root meanwhile.
        if (root && !root->scene_.empty()) root->destroy();
      }
      // Set before the scene is added, so that roots created by its hooks are filed under the new
      // scene.
      mainScene_ = load.scene;
    }
    addScene(load.scene);
    scenesChanged_ = true;
    switchedAt_ = frame_;
    sweptAt_ = 0;
  }
}

void World::addScene(const std::string& name) {
  std::vector<Ref<Object>> roots;
  const std::unique_ptr<Object> scene = build(blueprints_->get("Scenes/" + name));
  while (scene->childCount() > 0) {
    const Ref<Object>& root = roots.emplace_back(scene->child(0));
    // Taking the first child each time keeps the order of the file. The name is set after `adopt`,
    // which writes the main scene's.
    top_.adopt(root->leaveParent());
    root->scene_ = name;
  }
  // Hooks run only once every root is in the tree, so they can find objects under the others.
  for (const Ref<Object>& root : roots) {
    if (root) root->refreshShown();
  }
}

void World::unloadScene(std::string_view name) {
  for (const Ref<Object>& root : top_.children()) {
    if (root && root->scene_ == name) root->destroy();
  }
  scenesChanged_ = true;
  switchedAt_ = frame_;
  sweptAt_ = 0;
}

Ref<Object> World::instantiate(std::string_view path, Object& parent) {
  std::unique_ptr<Object> built;
  try {
    built = build(blueprints_->get(path));
  } catch (const ContentError& error) {
    logError("{}", error.what());
    return nullptr;
  }
  // "Popups/Shop" becomes "Shop(Clone)". Without a slash, `rfind` gives the largest value, adding
  // 1 wraps to 0, and the whole path is used.
  built->name = fmt::format("{}(Clone)", path.substr(path.rfind('/') + 1));
  Ref<Object> instance = built.get();
  parent.adopt(std::move(built));
  instance->refreshShown();
  return instance;
}

// The list is rebuilt in place, so a caller that runs hooks while going through it must copy it.
const std::vector<Component*>& World::shownComponents() {
  if (std::exchange(listedVersion_, treeVersion_) != treeVersion_) {
    shown_.clear();
    listShown(top_);
    stepping_ = shown_;
  }
  return shown_;
}

void World::listShown(const Object& object) {
  for (const auto& component : object.components_) shown_.push_back(component.get());
  for (const auto& child : object.children_) {
    if (child->shown_) listShown(*child);
  }
}

void World::runFixedSteps(float frameTime) {
  deltaTime_ = kFixedStep;
  fixedBacklog_ += frameTime;
  // Were the step 0.02, a frame of 0.05 would run two steps and carry 0.01 over. `deltaTime_`
  // holds the fixed step meanwhile and the frame's own time afterwards.
  while (fixedBacklog_ >= kFixedStep) {
    runStep(&Component::onFixedStep, &Component::hasFixedStep_);
    fixedBacklog_ -= kFixedStep;
  }
  deltaTime_ = frameTime;
}

void World::dispatchInput() {
  for (const platform::Event& event : input_.beginFrame()) {
    // The back key and pauses are handled here only if the router leaves them.
    if (events_->route(event)) continue;
    if (const auto* key = std::get_if<platform::KeyDown>(&event)) {
      input_.backPressed |= key->key == platform::Key::kBack;
    } else if (const auto* pause = std::get_if<platform::PauseChanged>(&event)) {
      for (Component* component : std::vector(shownComponents())) {
        if (component->shown_) guarded(*component, [&] { component->onPause(pause->paused); });
      }
    }
  }
}

// What a start hook shows is started in the same frame.
void World::runStartHooks() {
  do {
    shownComponents();
    for (Component* component : std::vector(stepping_)) {
      // Marked before the call, so a start hook that fails is not repeated. A hidden component
      // stays unmarked and starts once it is shown.
      if (!component->shown_ || std::exchange(component->started_, true)) continue;
      guarded(*component, [component] { component->onStart(); });
    }
  } while (listedVersion_ != treeVersion_);
}

void World::runStep(void (Component::*step)(), bool Component::*wanted) {
  shownComponents();
  // Drops components with no step to run until the next rebuild. Those not yet started stay,
  // because `runStartHooks` goes through this same list.
  std::erase_if(stepping_, [](const Component* component) {
    return component->started_ && !component->hasFrameStep_ && !component->hasFixedStep_;
  });
  for (Component* component : std::vector(stepping_)) {
    if (!component->shown_ || !component->started_ || !(component->*wanted)) continue;
    guarded(*component, [&] { (component->*step)(); });
  }
}

void World::startRoutine(Component& owner, Routine routine) {
  routines_.push_back({owner.shared_from_this(), std::move(routine)});
  // Runs to the first wait within this call; `lastRun` then keeps `runRoutines` from resuming it
  // again in the same frame.
  resume(routines_.back());
}

void World::runRoutines() {
  for (RunningRoutine& running : routines_) {
    if (!running.ended && running.lastRun < frame_) resume(running);
  }
  routines_.remove_if([](const RunningRoutine& running) { return running.ended; });
}

void World::resume(RunningRoutine& running) {
  running.lastRun = frame_;
  bool waiting = false;
  guarded(*running.owner, [&] {
    running.routine.resume();
    waiting = !running.routine.done();
  });
  // `waiting` is set only if the routine returns normally, so one cut short by an exception ends
  // as well.
  if (!waiting) running.ended = true;
}

// Only marks them: one of them may be the caller.
void World::endRoutinesOf(const Component& owner) {
  for (RunningRoutine& running : routines_) {
    if (running.owner.get() == &owner) running.ended = true;
  }
}

void World::freeDestroyed() {
  // Goes first, so that resources held only by destroyed objects count as unused in the next line.
  destroyed_.clear();
  if (std::exchange(releaseRequested_, false)) resources_.releaseUnused();
  if (std::exchange(scenesChanged_, false)) platform::returnFreedMemory();
}

}  // namespace engine
