#pragma once

#include <any>
#include <functional>
#include <vector>

namespace engine {

/// What a control does when it is used: the handlers that a scene file or the code bound to it.
class Action {
 public:
  using Handler = std::function<void(const std::any& value)>;

  void bind(Handler handler) { handlers_.push_back(std::move(handler)); }
  bool bound() const { return !handlers_.empty(); }

  void operator()(const std::any& value = {}) const {
    for (const Handler& handler : std::vector(handlers_)) handler(value);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace engine
