// The yardstick: the least that an SDL program does to show a backdrop and a bobbing figure at 60 frames a
// second, in a window of the given size.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  constexpr int kFrameRate = 60;
  // In a window 960 high the figure moves 8 pixels either way, once in two seconds.
  constexpr double kBobSeconds = 2, kBobShare = 1.0 / 120;  // Of the window's height, up and down.

  int width = 0, height = 0;
  if (argc != 6 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    return std::fputs("Usage: talvorine-bare WIDTHxHEIGHT BACKDROP.png FIGURE.png LEFT TOP\n", stderr),
           EXIT_FAILURE;
  }
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  SDL_Texture* backdrop = IMG_LoadTexture(renderer, argv[2]);
  SDL_Texture* figure = IMG_LoadTexture(renderer, argv[3]);
  if (!backdrop || !figure) return std::fprintf(stderr, "%s\n", SDL_GetError()), EXIT_FAILURE;
  SDL_SetTextureScaleMode(backdrop, SDL_ScaleModeLinear);
  SDL_SetTextureScaleMode(figure, SDL_ScaleModeLinear);
  SDL_Rect figureArea{std::atoi(argv[4]), std::atoi(argv[5]), 0, 0};
  SDL_QueryTexture(figure, nullptr, nullptr, &figureArea.w, &figureArea.h);
  // The resting place is kept apart because figureArea.y is overwritten in each frame; adding to
  // that would let the figure drift.
  const int top = figureArea.y;

  const Clock::time_point start = Clock::now();
  // SDL_QuitRequested also pumps the events. SDL turns SIGTERM into a quit request, so the signal
  // sent by WindowedProgram's destructor ends this loop.
  for (Clock::time_point nextFrame = start; !SDL_QuitRequested();) {
    // Taken from the clock and not from a frame count, so late frames do not slow the movement.
    // After 0.5 s the phase is 0.25 and the figure is at its lowest.
    const double phase = std::chrono::duration<double>(Clock::now() - start).count() / kBobSeconds;
    figureArea.y = top + static_cast<int>(std::lround(height * kBobShare * std::sin(2 * M_PI * phase)));
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
    SDL_RenderCopy(renderer, figure, nullptr, &figureArea);
    SDL_RenderPresent(renderer);
    // Counting from the last deadline keeps the sleeps from adding up to a drift. After a frame
    // that overran, the present time wins, so missed frames are dropped and not made up in a
    // burst.
    nextFrame = std::max(nextFrame + Clock::duration(std::chrono::seconds(1)) / kFrameRate, Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
  SDL_Quit();
}
