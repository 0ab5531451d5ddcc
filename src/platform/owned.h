#pragma once

#include <memory>

namespace platform {

/// Calls a C library's release function, whether that takes the pointer or its address.
template <auto release>
struct Releaser {
  template <class T>
  void operator()(T* handle) const {
    if constexpr (requires { release(handle); }) {
      release(handle);
    } else {
      release(&handle);
    }
  }
};

/// A handle of a C library, with the function that releases it.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace platform
