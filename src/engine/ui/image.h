#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// A picture on a canvas, or a plain fill if it is `solid`.
class Image : public Graphic {
 public:
  enum class Fit { kStretch, kContain, kCover };
  enum class Fill { kHorizontal, kRadial };

  Sprite sprite;
  bool solid = false;  ///< Without a sprite, fills its rectangle rather than drawing nothing.
  Vec2 slice{0};       ///< The widths of the borders that keep their size when it is stretched.
  Fit fit = Fit::kStretch;
  Fill fill = Fill::kHorizontal;  ///< From the left, or clockwise from the top.
  Blend blend = Blend::kAlpha;

  void setSprite(std::string_view path) { sprite = loadSprite(path); }
  /// Sizes the object to the picture.
  void setNativeSize();
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount) { fillAmount_ = saturate(amount); }

  void draw(Painter& painter, const Rect& rect) override;
  Vec2 preferredSize() override { return sprite ? sprite->size() : Graphic::preferredSize(); }

 private:
  void drawSliced(Painter& painter, const platform::Texture* texture, const Rect& rect) const;
  void drawPatch(Painter& painter, const platform::Texture* texture, Rect area, Rect uv,
                 const Rect& rect) const;
  void drawSector(Painter& painter, const platform::Texture* texture, const Rect& rect) const;

  float fillAmount_ = 1;
};

}  // namespace engine
