/*
 * Plays the game as a user would: it resolves paths and texts to shown objects, sends pointer,
 * wheel and key events to them, and steps the world frame by frame. Game time moves through step
 * alone, so waits, taps and drags all cost frames of frameTime. Tapping by path or text looks its
 * targets up again before each try, since a step may have changed the scene. When patience runs
 * out, fail writes a snapshot and throws, which ends the test's chain of calls.
 */
#include "support/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <glm/common.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/shown.h"
#include "engine/ui/event_router.h"
#include "platform/text_entry.h"

namespace test {
namespace {

using namespace engine;

// Parents come before their children, and a hidden child cuts off its whole subtree. The starting
// object's own visibility is not checked, so callers pass one that is shown.
void collectShown(Object& object, const std::function<bool(const Object&)>& wanted,
                  std::vector<Ref<Object>>& found) {
  if (wanted(object)) found.emplace_back(object);
  for (const auto& child : object.childList()) {
    if (child->shown()) collectShown(*child, wanted, found);
  }
}

// A step of a path matches by name at any depth below `from`, so "Dialogs/Name" finds a Name
// nested deeper in Dialogs.
std::vector<Ref<Object>> follow(Object& from, std::string_view step) {
  std::vector<Ref<Object>> active = from.children();
  std::erase_if(active, [](const Ref<Object>& child) { return !child->shown(); });

  std::vector<Ref<Object>> found;
  const std::string clone = std::string(step) + "(Clone)";
  for (const Ref<Object>& child : active) {
    collectShown(
        *child, [&](const Object& object) { return object.name == step || object.name == clone; }, found);
  }
  // A number is tried as an index only when no object bears it as a name. It counts the shown
  // direct children from zero: with the first of three hidden, "0" is the second.
  if (found.empty() && std::ranges::all_of(step, ::isdigit) && parsed<int>(step) < std::ssize(active)) {
    found.push_back(active[parsed<int>(step)]);
  }
  return found;
}

// The search starts at the object itself and climbs to the root; null in gives null out.
template <class T>
T* atOrAbove(const Object* object) {
  while (object && !object->find<T>()) object = object->parent().get();
  return object ? object->find<T>() : nullptr;
}

// An object counts as within itself.
bool isWithin(const Object* object, const Object& ancestor) {
  while (object && object != &ancestor) object = object->parent().get();
  return object != nullptr;
}

Vec2 screenCenterOf(const Object& object) { return toScreen(object)(object.rect().center()); }

std::string whatIsOver(const Object& target) {
  const Ref<Object> hit = hitTest(screenCenterOf(target));
  const auto* control = atOrAbove<Control>(hit.get());
  return fmt::format("{} is under {}{}", target.path(), hit ? hit->path() : "nothing that takes taps",
                     !control                ? " (no control)"
                     : control->interactable ? ""
                                             : " (disabled)");
}

void writeSnapshot(std::string_view name) {
  // Beside the presets' build folders; other screen shapes keep theirs apart.
  std::filesystem::path folder = "../snapshots";
  const Vec2 size = screenSize();
  if (size != Canvas::kReferenceSize) folder /= fmt::format("{}x{}", int(size.x), int(size.y));
  std::filesystem::create_directories(folder);
  // Drawn here because step may not have drawn this state; with drawEvery at 0 it never draws.
  world().draw(true);
  EXPECT_TRUE(platform::writePng(world().host().gpu.readPixels(), folder / fmt::format("{}.png", name)));
  expectDrawnAsWhole();
}

}  // namespace

void expectDrawnAsWhole() {
  const std::optional<std::string> difference = world().renderer().differenceFromWhole();
  // The message is evaluated only when the expectation fails, so the empty optional is never
  // dereferenced.
  EXPECT_FALSE(difference) << *difference;
}

void Driver::step() {
  world().step(frameTime);
  // A frame that changes nothing is the one checked before.
  if (drawEvery > 0 && ++stepsTaken_ % drawEvery == 0 && world().draw()) expectDrawnAsWhole();
}

Driver& Driver::frames(int count) {
  while (count-- > 0) step();
  return *this;
}

// Rounds up to whole frames: 0.25 seconds at a frameTime of 0.1 is 2.5, so 3 frames pass.
Driver& Driver::wait(float seconds) { return frames(static_cast<int>(std::ceil(seconds / frameTime))); }

Driver& Driver::waitUntil(const std::function<bool()>& condition, std::string_view what) {
  // The condition is tested before the first step, so one that already holds costs no frame.
  for (float waited = 0; !condition(); waited += frameTime) {
    if (waited > patience) fail(fmt::format("Waited in vain for {}", what));
    step();
  }
  return *this;
}

Driver& Driver::waitFor(std::string_view path) {
  return waitUntil([&] { return shows(path); }, path);
}

Driver& Driver::waitForGone(std::string_view path) {
  return waitUntil([&] { return !shows(path); }, fmt::format("{} to go", path));
}

Driver& Driver::waitForText(std::string_view text) {
  return waitUntil([&] { return reads(text); }, fmt::format("the text {}", text));
}

// Finds a point on the screen where a tap would land on the target, or nothing if it is hidden,
// covered or out of view.
std::optional<Vec2> Driver::reach(const Object& target) {
  if (!target.shown()) return std::nullopt;
  // The center is tried first, then spots near the four edges, which may be free when something
  // covers the middle.
  for (const Vec2 spot :
       {Vec2{0.5f}, Vec2{0.5f, 0.85f}, Vec2{0.5f, 0.15f}, Vec2{0.1f, 0.5f}, Vec2{0.9f, 0.5f}}) {
    const Vec2 point = toScreen(target)(target.rect().at(spot));
    if (!Rect{Vec2{0}, screenSize()}.contains(point)) continue;
    auto* control = atOrAbove<Control>(hitTest(point).get());
    if (!control || !control->interactable || dynamic_cast<ScrollView*>(control)) continue;
    // Either the target belongs to the control that was hit, as a label does to its button, or
    // that control lies inside the target, as a button does in a panel.
    if (control == atOrAbove<Control>(&target) || isWithin(&control->object(), target)) return point;
  }
  return std::nullopt;
}

bool Driver::canTap(std::string_view path) const {
  return std::ranges::any_of(findAll(path),
                             [](const Ref<Object>& target) { return reach(*target).has_value(); });
}

Driver& Driver::tapAny(const std::function<std::vector<Ref<Object>>()>& candidates, std::string_view what) {
  for (float waited = 0;; waited += frameTime) {
    const std::vector<Ref<Object>> targets = candidates();
    for (const Ref<Object>& target : targets) {
      // The first candidate within reach is tapped, even if others before it are covered.
      if (const auto point = reach(*target)) return tapAt(*point);
    }
    if (waited > patience) {
      fail(fmt::format("Cannot tap {}: {}", what,
                       targets.empty() ? "it is not shown" : whatIsOver(*targets[0])));
    }
    // Scrolling comes after the patience check and before the step, so the next round finds the
    // target where the wheel has moved it.
    if (!targets.empty()) wheelTowards(*targets[0]);
    step();
  }
}

void Driver::wheelTowards(const Object& target) {
  const auto* view = atOrAbove<ScrollView>(&target);
  if (!view) return;
  const Vec2 center = screenCenterOf(view->object());
  const Vec2 away = screenCenterOf(target) - center;
  // One notch for 200 units, at most three a frame: an away.y of 500 gives 2.5, and 900 gives 4.5,
  // cut to 3. Sideways the sign turns, so 400 to the right gives -2.
  const float notches = std::clamp((view->horizontal ? -away.x : away.y) / 200, -3.f, 3.f);
  world().input().push(platform::Wheel{center, notches});
}

Driver& Driver::tap(std::string_view path) {
  return tapAny([&] { return findAll(path); }, path);
}

Driver& Driver::tap(Ref<Object> target) {
  // The target may be destroyed while the driver waits; the list is then empty and the failure
  // says that it is not shown. It must exist at the call, as its path is read first.
  return tapAny([&] { return target ? std::vector{target} : std::vector<Ref<Object>>{}; }, target->path());
}

Driver& Driver::tapText(std::string_view text) {
  const auto labels = [&] {
    std::vector<Ref<Object>> found;
    Shown<Text> shown;
    for (const Text* label : shown.all()) {
      // The whole text must match, whereas reads accepts a part of one.
      if (label->text() == text) found.emplace_back(label->object());
    }
    return found;
  };
  return tapAny(labels, text);
}

Driver& Driver::tapAt(Vec2 point) {
  // Press and release are sent in separate frames.
  return send(platform::PointerDown{point}).send(platform::PointerUp{point});
}

Driver& Driver::drag(Vec2 from, Vec2 to, int frames) {
  send(platform::PointerDown{from});
  // With 4 frames the moves end at a quarter, half, three quarters and the full way; press and
  // release add a frame each.
  for (int frame = 1; frame <= frames; ++frame) {
    send(platform::PointerMove{glm::mix(from, to, static_cast<float>(frame) / frames)});
  }
  return send(platform::PointerUp{to});
}

Driver& Driver::drag(std::string_view path, Vec2 distance) {
  const Vec2 from = screenCenterOf(*waitFor(path).find(path));
  return drag(from, from + distance);
}

Driver& Driver::paste(const std::string& text) {
  // The clipboard must be filled before the key is sent, since the press already runs a frame.
  world().host().textEntry.setClipboard(text);
  return press(platform::Key::kPaste);
}

Driver& Driver::send(platform::Event event) {
  world().input().push(std::move(event));
  return frames(1);
}

Ref<Object> Driver::find(std::string_view path) const {
  const std::vector<Ref<Object>> found = findAll(path);
  return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Object>> Driver::findAll(std::string_view path) const {
  std::vector<Ref<Object>> reached{world().top()};
  for (const std::string_view step : split(path, "/")) {
    // The exchange empties `reached` for the next level while the loop walks the objects of the
    // last one.
    for (const Ref<Object>& from : std::exchange(reached, {})) {
      std::ranges::move(follow(*from, step), std::back_inserter(reached));
    }
  }
  return reached;
}

std::vector<std::string> Driver::texts(std::string_view path) const {
  std::vector<Ref<Object>> labels;
  if (const Ref<Object> root = find(path)) {
    collectShown(
        *root, [](const Object& object) { return object.find<Text>() != nullptr; }, labels);
  }
  std::vector<std::string> found;
  found.reserve(labels.size());
  for (const Ref<Object>& label : labels) found.push_back(label->find<Text>()->text());
  // Empty labels are dropped, so text returns the first label that says something.
  std::erase(found, "");
  return found;
}

std::string Driver::text(std::string_view path) const {
  // An object that is not shown is a failure, while a shown one without any text gives an empty
  // string.
  if (!shows(path)) fail(fmt::format("{} is not shown", path));
  const std::vector<std::string> found = texts(path);
  return found.empty() ? "" : found.front();
}

bool Driver::reads(std::string_view text) const {
  return std::ranges::any_of(texts(),
                             [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::string Driver::picture(std::string_view path) const {
  const Ref<Object> object = find(path);
  if (!object) fail(fmt::format("{} is not shown", path));
  // An Image is preferred; without one the object must have a SpriteRenderer.
  const Sprite& sprite =
      object->get<Image>() ? object->get<Image>()->sprite : object->get<SpriteRenderer>()->sprite;
  return sprite ? sprite->name() : "";
}

Driver& Driver::snapshot(std::string_view name) {
  writeSnapshot(name);
  return expectTextsFit(name);
}

Driver& Driver::expectTextsFit(std::string_view where) {
  Shown<Text> shown;
  for (Text* label : shown.all()) {
    // With longestValues set a text may overflow, provided that its last line ends in an ellipsis.
    if (!longestValues) {
      EXPECT_FALSE(label->overflows())
          << where << ": \"" << label->text() << "\" spills out of " << label->object().path();
    } else if (label->overflows()) {
      EXPECT_TRUE(label->lines().back().ends_with("…"))
          << where << ": \"" << label->text() << "\" is not cut short in " << label->object().path();
    }
  }
  return *this;
}

void Driver::fail(const std::string& problem) const {
  // Outside a running test there is no test info, and the snapshot takes the name "benchmark".
  const testing::TestInfo* running = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = running ? running->name() : "benchmark";
  // Names of parameterized tests contain slashes, which would be read as folders in the snapshot's
  // path.
  std::ranges::replace(name, '/', '-');
  writeSnapshot("failed-" + name);
  // Throwing is what ends the loops in waitUntil and tapAny, which have no other way out on
  // failure.
  throw std::runtime_error(problem);
}

}  // namespace test
