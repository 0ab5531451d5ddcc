/*
 * Shrinks a picture by adding each source pixel to the target pixels it overlaps, at most two
 * along each side. add() feeds the rows in order to addRow(), which sums into the target row being
 * made and the one after it. finishRow() turns the first sums into bytes, moves the second up and
 * hands over each band that is full. Two rows of sums are enough because no side grows.
 */
#include "engine/resources/picture_shrinker.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

PictureShrinker::PictureShrinker(glm::ivec2 from, glm::ivec2 to, TakeBand takeBand)
    : to_(to),
      takeBand_(std::move(takeBand)),
      columns_(sharesAlong(from.x, to.x)),
      rows_(sharesAlong(from.y, to.y)),
      columnShare_(static_cast<float>(to.x) / static_cast<float>(from.x)),
      rowShare_(static_cast<float>(to.y) / static_cast<float>(from.y)) {
  for (auto& sums : sums_) sums.assign(std::size_t{4} * to.x, 0);
}

// From 3 pixels to 2, each covers 2/3 of a target pixel: the first lies wholly on pixel 0, the
// second runs from 0.667 to 1.333 and is split in half, and the third lies wholly on pixel 1.
std::vector<PictureShrinker::Share> PictureShrinker::sharesAlong(int from, int to) {
  // In doubles, so that the pixels of `from` cover those of `to` without a gap or an overlap that shows.
  const double scale = static_cast<double>(to) / from;
  std::vector<Share> shares(from);
  for (int i = 0; i < from; ++i) {
    const double start = i * scale;
    const int pixel = std::min(static_cast<int>(start), to - 1);
    const double split = std::min((i + 1) * scale, pixel + 1.0);
    // The last target pixel takes the whole share, since a remainder would be added past the end
    // of the sums.
    shares[i] = {pixel, pixel + 1 < to ? static_cast<float>((split - start) / scale) : 1.0f};
  }
  return shares;
}

void PictureShrinker::add(const platform::Bitmap& rows) {
  if (rows.size.x != static_cast<int>(columns_.size()) ||
      rowsIn_ + rows.size.y > static_cast<int>(rows_.size())) {
    throw std::runtime_error("its size has changed");
  }
  for (int row = 0; row < rows.size.y; ++row, ++rowsIn_) {
    const Share& share = rows_[rowsIn_];
    // Once a source row starts on the next target row, nothing more falls on the current one. The
    // start moves by at most one target row, so one call is enough.
    if (share.pixel > rowsOut_) finishRow();
    addRow(&rows.pixels[static_cast<std::size_t>(row) * rows.pitch()], share);
  }
  if (rowsIn_ == static_cast<int>(rows_.size())) {
    while (rowsOut_ < to_.y) finishRow();
  }
}

void PictureShrinker::addRow(const std::uint8_t* pixels, const Share& share) {
  // The weights that reach one target pixel add up to about 1, which makes the sums averages from
  // 0 to 255.
  const float weights[2] = {share.first * rowShare_ * columnShare_,
                            (1 - share.first) * rowShare_ * columnShare_};
  for (std::size_t x = 0; x < columns_.size(); ++x, pixels += 4) {
    const float alpha = pixels[3] / 255.0f;
    const float premultiplied[4] = {pixels[0] * alpha, pixels[1] * alpha, pixels[2] * alpha,
                                    static_cast<float>(pixels[3])};
    const Share& column = columns_[x];
    for (int part = 0; part < 2; ++part) {
      if (weights[part] == 0) continue;
      float* sums = &sums_[part][std::size_t{4} * column.pixel];
      const float across[2] = {column.first, 1 - column.first};
      for (int side = 0; side < 2; ++side, sums += 4) {
        if (across[side] == 0) continue;
        for (int channel = 0; channel < 4; ++channel)
          sums[channel] += premultiplied[channel] * across[side] * weights[part];
      }
    }
  }
}

void PictureShrinker::finishRow() {
  if (band_.pixels.empty())
    band_ = platform::Bitmap::blank({to_.x, std::min(platform::Bitmap::kBandRows, to_.y - rowsOut_)});
  std::uint8_t* out =
      &band_.pixels[static_cast<std::size_t>(rowsOut_ % platform::Bitmap::kBandRows) * band_.pitch()];
  const std::vector<float>& sums = sums_[0];
  for (std::size_t i = 0; i < sums.size(); i += 4, out += 4) {
    const float alpha = sums[i + 3];
    for (int channel = 0; channel < 3; ++channel) {
      // Equal parts of opaque white and clear sum to 127.5 in colour and in alpha: the division
      // brings the colour back to 255, and alpha rounds to 128.
      out[channel] = alpha > 0 ? static_cast<std::uint8_t>(
                                     std::lround(std::clamp(sums[i + channel] / alpha * 255, 0.0f, 255.0f)))
                               : 0;
    }
    out[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 255.0f)));
  }
  std::swap(sums_[0], sums_[1]);
  std::ranges::fill(sums_[1], 0.0f);
  ++rowsOut_;
  if (rowsOut_ % platform::Bitmap::kBandRows == 0 || rowsOut_ == to_.y) {
    // Taken before the band is moved out. If bands held 64 rows, a picture of 100 would end with a
    // band of 36 whose top is 64.
    const int top = rowsOut_ - band_.size.y;
    takeBand_(std::exchange(band_, {}), top);
  }
}

}  // namespace engine
