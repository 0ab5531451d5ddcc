#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A number over time, written "0:1 0.5:1.2 2:1" (seconds:value, in rising time). It holds its end values.
class Curve {
 public:
  /// `ease` is "linear" (or empty), "smooth", "out" or "step". Throws `ContentError`.
  Curve(std::string_view keys, std::string_view ease);

  float at(float time) const;

 private:
  enum class Ease { kLinear, kSmooth, kOut, kStep };
  struct Key {
    float time, value;
  };

  std::vector<Key> keys_;
  Ease ease_;
};

/// A name over time, written "0:open 3.8:shut 3.9:open".
class Sequence {
 public:
  /// Throws `ContentError`.
  explicit Sequence(std::string_view keys);

  const std::vector<std::string>& names() const { return names_; }
  std::size_t indexAt(float time) const;
  const std::string& at(float time) const { return names_[indexAt(time)]; }

 private:
  std::vector<float> times_;
  std::vector<std::string> names_;
};

}  // namespace engine
