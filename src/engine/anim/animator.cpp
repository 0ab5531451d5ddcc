/*
 * Plays keyframed XML animations on an object and its named children. Setting a controller loads
 * an AnimationController, whose tracks each hold a number curve or a run of sprites; every frame
 * then advances the time, and apply() writes what each track says at that time to its target.
 * Movement along x and y is added to wherever the object stands, while the other properties are
 * overwritten. That needs a memory of the distance moved so far, kept in offsets_, which must
 * match the controller's tracks index for index.
 */
#include "engine/anim/animator.h"

#include <cmath>
#include <optional>

#include "engine/anim/curve.h"
#include "engine/render/world_graphics.h"
#include "engine/resources/xml_file.h"
#include "engine/scene/component_type.h"
#include "engine/shortcuts.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// The order must match kPropertyNames, because readTrack casts the position of the name to this
// type: "rotation" stands at 3 and becomes kRotation.
enum class Property { kScale, kScaleX, kScaleY, kRotation, kX, kY, kAlpha, kOpacity, kSprite };
constexpr std::array<std::string_view, 9> kPropertyNames{"scale", "scaleX", "scaleY",  "rotation", "x",
                                                         "y",     "alpha",  "opacity", "sprite"};

struct Track {
  std::string target;
  Property property;
  // A sprite track fills `frames` and `sprites`, any other track fills `curve`; apply() tells them
  // apart by which optional is set.
  std::optional<Curve> curve;
  std::optional<Sequence> frames;
  std::vector<Sprite> sprites;
};

Track readTrack(pugi::xml_node element) {
  Track track{element.attribute("target").value(),
              static_cast<Property>(parseChoice(element.attribute("property").value(), kPropertyNames))};
  const char* keys = element.attribute("keys").value();
  if (track.property == Property::kSprite) {
    // One sprite is added per key, even when a name repeats, so that Sequence::indexAt can index
    // `sprites` directly.
    for (const std::string& path : track.frames.emplace(keys).names())
      track.sprites.push_back(parsed<Sprite>(path));
  } else {
    track.curve.emplace(keys, element.attribute("ease").value());
  }
  return track;
}

void showSprite(const Object& object, const Sprite& sprite) {
  if (auto* image = object.find<Image>()) image->sprite = sprite;
  if (auto* renderer = object.find<SpriteRenderer>()) renderer->sprite = sprite;
}

void setAlpha(const Object& object, float alpha) {
  if (auto* graphic = object.find<Graphic>()) graphic->color.a = alpha;
  if (auto* graphic = object.find<WorldGraphic>()) graphic->color.a = alpha;
}

/// `offset` is how far this track has moved the object before.
void setProperty(Object& object, Property property, float value, float& offset) {
  // Stores the new distance and returns only the change, so that movement by other code is kept:
  // with 10 already moved and a value of 25, the position gains 15. World objects are placed in
  // world units, so there the pixels are converted first.
  const auto shift = [&] {
    const float distance = object.find<WorldGraphic>() ? value / kPixelsPerWorldUnit : value;
    return distance - std::exchange(offset, distance);
  };
  switch (property) {
    case Property::kScale: object.scale = Vec2{value}; break;
    case Property::kScaleX: object.scale.x = value; break;
    case Property::kScaleY: object.scale.y = value; break;
    case Property::kRotation: object.rotation = value; break;
    case Property::kX: object.position.x += shift(); break;
    case Property::kY: object.position.y += shift(); break;
    case Property::kAlpha: setAlpha(object, value); break;
    case Property::kOpacity: object.tint.a = value; break;
    case Property::kSprite: break;
  }
}

// May be null when the named child does not exist; both callers check.
Object* targetOf(const Track& track, Object& animated) {
  return track.target.empty() ? &animated : animated.child(track.target).get();
}

}  // namespace

class AnimationController {
 public:
  static constexpr ResourceKind kKind = ResourceKind::kXml;

  explicit AnimationController(const std::filesystem::path& location) {
    const XmlFile file(location);
    length = file.root().attribute("length").as_float();
    loop = file.root().attribute("loop").as_bool();
    // Written as a negation so that NaN fails too, as does the 0 that a missing attribute reads
    // as. normalizedTime() and the looping fmod both divide by the length.
    if (!(length > 0)) file.fail(file.root(), "an animation needs a length");
    for (const pugi::xml_node element : file.root().children("Track")) {
      // readTrack knows nothing of the file, so its error is reported again here with the element
      // it came from.
      try {
        tracks.push_back(readTrack(element));
      } catch (const ContentError& error) {
        file.fail(element, error.what());
      }
    }
  }

  float length;
  bool loop;
  std::vector<Track> tracks;
};

COMPONENT(Animator) {
  property("controller", &Self::setController);
  FIELD(enabled);
}

void Animator::setController(const std::string& path) {
  // Put back what the last one moved, or changing controllers would walk the object away.
  for (std::size_t i = 0; i < offsets_.size(); ++i) {
    const Track& track = controller_->tracks[i];
    // Only x and y tracks ever have an offset other than 0. This must come before controller_ is
    // replaced, since the offsets belong to the old tracks.
    Object* target = offsets_[i] != 0 ? targetOf(track, object()) : nullptr;
    // A value of 0 moves the target by minus the offset: after a shift of 15 it goes back by 15.
    if (target) setProperty(*target, track.property, 0, offsets_[i]);
  }
  controller_ = path.empty() ? nullptr : world().resources().load<AnimationController>(path);
  offsets_.assign(controller_ ? controller_->tracks.size() : 0, 0);
  // An object already on show gets no onShown of its own now, and the new animation would begin at
  // the old one's time.
  if (shown()) onShown();
}

// With nothing to play it counts as played, so that what waits for its end does not wait for ever.
float Animator::normalizedTime() const { return controller_ ? time_ / controller_->length : 1; }

void Animator::onShown() {
  time_ = 0;
  // Takes the first pose at once instead of waiting for the next frame.
  apply();
}

void Animator::onHidden() { time_ = 0; }

void Animator::onFrame() {
  if (enabled) time_ += deltaTime();
  apply();
}

void Animator::apply() {
  if (!enabled || !controller_) return;
  // With a length of 2, a looping animation at 5 seconds reads its keys at 1. Without a loop the
  // time runs on, and the tracks hold their last keys.
  const float time = controller_->loop ? std::fmod(time_, controller_->length) : time_;
  for (std::size_t i = 0; i < offsets_.size(); ++i) {
    const Track& track = controller_->tracks[i];
    Object* target = targetOf(track, object());
    // A track whose child is missing is passed over, and the others play on.
    if (!target) continue;
    if (track.frames) showSprite(*target, track.sprites[track.frames->indexAt(time)]);
    if (track.curve) setProperty(*target, track.property, track.curve->at(time), offsets_[i]);
  }
}

}  // namespace engine
