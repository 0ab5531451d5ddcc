#pragma once

#include <optional>
#include <string>

#include "engine/render/painter.h"
#include "engine/render/world_graphics.h"
#include "engine/scene/shown.h"
#include "engine/ui/canvas.h"

namespace platform {
class Fonts;
}

namespace engine {

/// Draws the world through the camera, then the canvases over it: only where the frame differs from the last.
class Renderer {
 public:
  struct Counts {
    std::uint64_t frames = 0, changed = 0;
    double screensDrawn = 0;      ///< The damaged share of the screen, summed over the frames.
    std::uint64_t underlaid = 0;  ///< Frames drawn over what stood still.
    std::size_t underlay = 0;     ///< The primitives that the underlay holds now.
  };

  Renderer(platform::Gpu& gpu, platform::Fonts& fonts) : painter_(gpu, decoder_), fonts_(fonts) {}

  /// The pictures that a frame meets for the first time show from its next one on, unless it is `whole`.
  /// Whether anything has changed, which is when the frame needs presenting.
  bool draw(std::uint64_t frame, bool whole);
  /// Draws the last frame again whole, and tells where that differs from how it was drawn: by more than 1 in
  /// 255 in any channel.
  std::optional<std::string> differenceFromWhole();
  const Counts& counts() const { return counts_; }

 private:
  /// Draws the damaged areas, from the underlay where the first `still` primitives have not changed.
  void drawDamage(const DisplayList& next, const std::vector<PixelRect>& damage, std::size_t still);
  /// Whether the start of the list that stood still through the stretch is worth keeping as the underlay, in
  /// place of the one kept, if any.
  bool underlayGrows(const DisplayList& next, const std::vector<PixelRect>& damage) const;
  void dropUnderlay();
  void drawWorld(const Camera& camera);
  /// Moves a graphic onto whole window pixels, so that slow motion changes the frame only as it shows.
  void place(Painter::State state);

  PictureDecoder decoder_;
  Painter painter_;
  platform::Fonts& fonts_;
  DisplayList shown_;
  Counts counts_;
  /// The stretch of frames through which the start of the list stands still before it is kept as an underlay:
  /// enough that it is worth the one whole drawing.
  static constexpr int kFramesBeforeUnderlay = 30;
  std::size_t underlay_ = 0;  ///< The primitives at the start of `shown_` that the underlay holds.
  std::size_t stillPrefix_ = DisplayList::npos;
  int stillFrames_ = 0;
  bool underlayRefused_ = false;  ///< The GPU can keep none.
  Shown<Camera> cameras_;
  Shown<WorldGraphic> worldGraphics_;
  Shown<Canvas> canvases_;
};

}  // namespace engine
