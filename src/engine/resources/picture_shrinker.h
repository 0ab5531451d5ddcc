#pragma once

#include <functional>
#include <vector>

#include "platform/bitmap.h"

namespace engine {

/// Scales the rows of a picture down as they come. Each pixel takes the part of the picture that it covers,
/// weighed by area and in premultiplied alpha, so that a transparent neighbour darkens no edge.
class PictureShrinker {
 public:
  using TakeBand = std::function<void(platform::Bitmap rows, int top)>;

  /// No side of `to` is longer than that of `from`.
  PictureShrinker(glm::ivec2 from, glm::ivec2 to, TakeBand takeBand);

  /// The rows of `from`, top first; once the last has come, the last band is handed over. Throws
  /// `std::runtime_error` for rows that `from` does not have.
  void add(const platform::Bitmap& rows);

 private:
  /// Where a pixel of `from` falls along one side: `first` of it on one pixel of `to`, the rest on the next.
  struct Share {
    int pixel;
    float first;
  };
  static std::vector<Share> sharesAlong(int from, int to);

  void addRow(const std::uint8_t* pixels, const Share& share);
  void finishRow();

  glm::ivec2 to_;
  TakeBand takeBand_;
  std::vector<Share> columns_, rows_;
  float columnShare_, rowShare_;  ///< Of `to`'s pixel that a pixel of `from` covers.
  int rowsIn_ = 0;
  int rowsOut_ = 0;
  std::vector<float> sums_[2];  ///< Premultiplied, for the row being made and the next.
  platform::Bitmap band_;
};

}  // namespace engine
