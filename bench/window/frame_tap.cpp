// Preloaded into a program that is being measured: writes a byte to its standard output for each frame shown.

#include <dlfcn.h>
#include <unistd.h>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer);

namespace {

// Looked up as the program starts: a lookup at the first frame would wait for whatever the program is
// loading on another thread, and that wait would be counted as the program's.
const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  present(renderer);
  if (write(STDOUT_FILENO, ".", 1) != 1) _exit(1);
}
