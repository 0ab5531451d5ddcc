/*
 * Parses "time:value" keys and looks them up by time. parseKeys checks the text for both classes
 * and throws on an empty or unsorted list, so the lookups can rely on at least one key in order.
 * Curve blends between numbers; Sequence picks the name in force.
 */
#include "engine/anim/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"

namespace engine {
namespace {

// The values returned are views into `text` and must not outlive it.
std::vector<std::pair<float, std::string_view>> parseKeys(std::string_view text) {
  std::vector<std::pair<float, std::string_view>> keys;
  for (const std::string_view key : split(text, " ")) {
    const auto colon = key.find(':');
    if (colon == key.npos) throw ContentError(fmt::format("the key \"{}\" has no time", key));
    keys.emplace_back(parsed<float>(key.substr(0, colon)), key.substr(colon + 1));
  }
  // Equal times pass, and the lookup then takes the last of them, which makes a sudden jump.
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, [](const auto& key) { return key.first; })) {
    throw ContentError("keys must be given, in rising time");
  }
  return keys;
}

}  // namespace

Curve::Curve(std::string_view keys, std::string_view ease) {
  // In the order of Ease, to which the position is cast.
  constexpr std::array<std::string_view, 4> kEases{"linear", "smooth", "out", "step"};
  ease_ = ease.empty() ? Ease::kLinear : static_cast<Ease>(parseChoice(ease, kEases));
  for (const auto& [time, value] : parseKeys(keys)) keys_.push_back({time, parsed<float>(value)});
}

float Curve::at(float time) const {
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys_.end() || ease_ == Ease::kStep) return last.value;

  // The divisor is above 0, as upper_bound gives last.time <= time < next->time. For "0:1 0.5:1.2"
  // at 0.25, t is 0.5 and a linear curve gives 1.1.
  float t = (time - last.time) / (next->time - last.time);
  if (ease_ == Ease::kSmooth) t = t * t * (3 - 2 * t);
  if (ease_ == Ease::kOut) t = t * (2 - t);
  return std::lerp(last.value, next->value, t);
}

Sequence::Sequence(std::string_view keys) {
  for (const auto& [time, name] : parseKeys(keys)) {
    times_.push_back(time);
    names_.emplace_back(name);
  }
}

std::size_t Sequence::indexAt(float time) const {
  // Before the first key the difference is -1, which is raised to 0.
  return std::max<std::ptrdiff_t>(0, std::ranges::upper_bound(times_, time) - times_.begin() - 1);
}

}  // namespace engine
