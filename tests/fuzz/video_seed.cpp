// Writes a clip small enough to seed the index fuzzer, with the bake's own writer.

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <vector>

#include "bake/video/movie_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: video_seed FILE B-FRAMES\n";
    return 2;
  }
  try {
    constexpr int kSide = 16;
    bake::MovieWriter writer(argv[1], kSide, kSide, 30, std::atoi(argv[2]));
    std::vector<std::uint32_t> pixels(kSide * kSide);
    for (int picture = 0; picture < 6; ++picture) {
      for (int at = 0; at < kSide * kSide; ++at)
        pixels[at] = 0xff000000u | std::uint32_t(at * 7 + picture * 40) << 8;
      writer.add(pixels);
    }
    writer.finish();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
