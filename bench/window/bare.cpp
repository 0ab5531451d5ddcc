// The yardstick: the least that an SDL program does to show a backdrop and a figure at 60 frames a second.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  constexpr int kWidth = 540, kHeight = 960, kFrameRate = 60;
  constexpr SDL_Rect kFigureArea{45, 165, 450, 675};

  if (argc != 3) return std::fputs("Usage: talvorine-bare BACKDROP.png FIGURE.png\n", stderr), EXIT_FAILURE;
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  SDL_Texture* backdrop = IMG_LoadTexture(renderer, argv[1]);
  SDL_Texture* figure = IMG_LoadTexture(renderer, argv[2]);
  if (!backdrop || !figure) return std::fprintf(stderr, "%s\n", SDL_GetError()), EXIT_FAILURE;
  SDL_SetTextureScaleMode(backdrop, SDL_ScaleModeLinear);
  SDL_SetTextureScaleMode(figure, SDL_ScaleModeLinear);

  for (Clock::time_point nextFrame = Clock::now(); !SDL_QuitRequested();) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
    SDL_RenderCopy(renderer, figure, nullptr, &kFigureArea);
    SDL_RenderPresent(renderer);
    nextFrame = std::max(nextFrame + Clock::duration(std::chrono::seconds(1)) / kFrameRate, Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
  SDL_Quit();
}
