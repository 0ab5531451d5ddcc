/*
 * Counts live textures and sums the CPU time that SDL's texture calls take. Each wrapper opens an
 * InDriver scope, which adds to driverTime, and forwards to the real function; ownTime() subtracts
 * that sum. The counters are plain globals and the clock is per thread, so texture calls must come
 * from the thread that asks for ownTime().
 */
#include "driver_watch.h"

#include <SDL.h>

#include "engine/scene/world.h"
#include "platform/gpu.h"

namespace bench {
namespace {

int textures = 0;
Seconds driverTime{0};

/// While one exists, the time is the driver's.
class InDriver {
 public:
  // Runs after the wrapper's return value is worked out, so the real call lies within the span.
  ~InDriver() { driverTime += readClock(CLOCK_THREAD_CPUTIME_ID) - start_; }

 private:
  Seconds start_ = readClock(CLOCK_THREAD_CPUTIME_ID);
};

}  // namespace

int liveTextures() { return textures; }

Seconds ownTime() { return readClock(CLOCK_THREAD_CPUTIME_ID) - driverTime; }

void finishFrame() {
  engine::world().host().gpu.present();
  reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

extern "C" {

// With the linker's --wrap option these names resolve to SDL's own functions.
decltype(SDL_CreateTexture) __real_SDL_CreateTexture;
decltype(SDL_UpdateTexture) __real_SDL_UpdateTexture;
decltype(SDL_UpdateYUVTexture) __real_SDL_UpdateYUVTexture;
decltype(SDL_DestroyTexture) __real_SDL_DestroyTexture;

SDL_Texture* __wrap_SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
  const InDriver scope;
  ++textures;
  return __real_SDL_CreateTexture(renderer, format, access, w, h);
}

int __wrap_SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* area, const void* pixels, int pitch) {
  const InDriver scope;
  return __real_SDL_UpdateTexture(texture, area, pixels, pitch);
}

int __wrap_SDL_UpdateYUVTexture(SDL_Texture* texture, const SDL_Rect* area, const Uint8* y, int yPitch,
                                const Uint8* u, int uPitch, const Uint8* v, int vPitch) {
  const InDriver scope;
  return __real_SDL_UpdateYUVTexture(texture, area, y, yPitch, u, uPitch, v, vPitch);
}

void __wrap_SDL_DestroyTexture(SDL_Texture* texture) {
  const InDriver scope;
  --textures;
  __real_SDL_DestroyTexture(texture);
}

}  // extern "C"

}  // namespace bench
