// Preloaded into a program that is being measured: writes a byte to its standard output for each frame shown.

#include <dlfcn.h>
#include <unistd.h>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, __func__));
  present(renderer);
  if (write(STDOUT_FILENO, ".", 1) != 1) _exit(1);
}
