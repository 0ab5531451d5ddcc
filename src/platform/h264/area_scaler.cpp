#include "platform/h264/area_scaler.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform {
namespace {

constexpr int kWeightBits = 14;

/// For each pixel made along one side, the first pixel it covers and the weights of those it covers.
struct Weights {
  std::vector<int> first;
  std::vector<int> count;
  std::vector<std::uint16_t> weights;  ///< `count[i]` of them for each, one after another.
  int most = 0;                        ///< The largest count, so that each takes the same room.
};

Weights weigh(int from, int to) {
  Weights made;
  made.first.resize(to);
  made.count.resize(to);
  // In units of 1/(from*to) of the side: pixel made `i` covers [i*from, (i+1)*from), pixel `j` [j*to,
  // (j+1)*to).
  made.most = (from + to - 1) / to + 1;
  made.weights.assign(std::size_t(to) * made.most, 0);
  for (int i = 0; i < to; ++i) {
    const long long start = static_cast<long long>(i) * from;
    const long long end = start + from;
    const int first = static_cast<int>(start / to);
    const int last = static_cast<int>((end - 1) / to);
    made.first[i] = first;
    made.count[i] = last - first + 1;
    std::uint16_t* weights = &made.weights[std::size_t(i) * made.most];
    int sum = 0;
    int largest = 0;
    for (int j = first; j <= last; ++j) {
      const long long covered =
          std::min(end, (j + 1LL) * to) - std::max(start, static_cast<long long>(j) * to);
      const int weight = static_cast<int>((covered * (1 << kWeightBits) + from / 2) / from);
      weights[j - first] = static_cast<std::uint16_t>(weight);
      sum += weight;
      if (weight > weights[largest]) largest = j - first;
    }
    // Rounded, they may miss the whole by a little: the largest takes the difference.
    weights[largest] = static_cast<std::uint16_t>(weights[largest] + (1 << kWeightBits) - sum);
  }
  return made;
}

/// A row shrunk across, each pixel made from `kTaps` of the row (`most` when none are given), the weights
/// past its own being zero.
template <int kTaps>
void shrinkAcross(const std::uint16_t* row, const Weights& across, std::uint8_t* made, int width) {
  constexpr int kShift = kWeightBits + 8;
  const int taps = kTaps > 0 ? kTaps : across.most;
  for (int x = 0; x < width; ++x) {
    const std::uint16_t* weights = &across.weights[std::size_t(x) * taps];
    const std::uint16_t* source = row + across.first[x];
    std::uint32_t sum = 0;
    for (int n = 0; n < taps; ++n) sum += std::uint32_t{weights[n]} * source[n];
    made[x] = static_cast<std::uint8_t>((sum + (1u << (kShift - 1))) >> kShift);
  }
}

/// Row `y` of the plane shrunk down, in 1/256 of a level.
void shrinkDown(const std::uint8_t* from, int fromPitch, int width, const Weights& down, int y,
                std::uint32_t* __restrict sums, std::uint16_t* __restrict row) {
  const std::uint16_t* weights = &down.weights[std::size_t(y) * down.most];
  // Unaliased, so that the compiler takes many pixels at once.
  for (int n = 0; n < down.count[y]; ++n) {
    const std::uint8_t* __restrict source = from + std::ptrdiff_t(down.first[y] + n) * fromPitch;
    const std::uint32_t weight = weights[n];
    if (n == 0) {
      for (int x = 0; x < width; ++x) sums[x] = weight * source[x];
    } else {
      for (int x = 0; x < width; ++x) sums[x] += weight * source[x];
    }
  }
  constexpr int kRowShift = kWeightBits - 8;
  for (int x = 0; x < width; ++x)
    row[x] = static_cast<std::uint16_t>((sums[x] + (1 << (kRowShift - 1))) >> kRowShift);
}

}  // namespace

void shrinkPlane(const std::uint8_t* from, int fromPitch, glm::ivec2 fromSize, std::uint8_t* to, int toPitch,
                 glm::ivec2 toSize) {
  const Weights across = weigh(fromSize.x, toSize.x);
  const Weights down = weigh(fromSize.y, toSize.y);
  // With room for the taps past the row's end, which weigh nothing.
  std::vector<std::uint32_t> sums(fromSize.x);
  std::vector<std::uint16_t> row(std::size_t(fromSize.x) + across.most, 0);
  const auto shrink = [&] {
    // The usual shrinks, with as many taps each, unrolled.
    switch (across.most) {
      case 2: return shrinkAcross<2>;
      case 3: return shrinkAcross<3>;
      case 4: return shrinkAcross<4>;
      case 5: return shrinkAcross<5>;
      default: return shrinkAcross<0>;
    }
  }();
  for (int y = 0; y < toSize.y; ++y) {
    shrinkDown(from, fromPitch, fromSize.x, down, y, sums.data(), row.data());
    shrink(row.data(), across, to + std::ptrdiff_t(y) * toPitch, toSize.x);
  }
}

}  // namespace platform
