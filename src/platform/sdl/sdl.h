#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/owned.h"

// What the SDL back ends share.

namespace platform {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

inline constexpr int kBytesPerPixel = 4;

[[noreturn]] inline void throwSdlError(const std::string& failure) {
  throw std::runtime_error(failure + ": " + SDL_GetError());
}

/// Keeps one of SDL's subsystems running.
class Subsystem {
 public:
  Subsystem(Uint32 flag, const std::string& failure) : flag_(flag) {
    if (SDL_InitSubSystem(flag) != 0) throwSdlError(failure);
  }
  ~Subsystem() { SDL_QuitSubSystem(flag_); }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

 private:
  Uint32 flag_;
};

}  // namespace platform
