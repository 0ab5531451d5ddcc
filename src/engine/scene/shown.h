#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

/// The shown components of type `T` in tree order, listed anew only when the tree has changed.
template <class T>
class Shown {
 public:
  const std::vector<T*>& all() {
    if (std::exchange(version_, world().treeVersion()) != world().treeVersion()) {
      list_.clear();
      for (Component* component : world().shownComponents()) {
        if (auto* match = dynamic_cast<T*>(component)) list_.push_back(match);
      }
    }
    return list_;
  }

  /// By their `sortingOrder`, back to front.
  std::vector<T*> sorted() {
    std::vector<T*> list = all();
    std::ranges::stable_sort(list, {}, &T::sortingOrder);
    return list;
  }

 private:
  std::uint64_t version_ = 0;
  std::vector<T*> list_;
};

}  // namespace engine
