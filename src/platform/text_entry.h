#pragma once

#include <string>

#include "platform/geometry.h"

namespace platform {

/// The keyboard's text, the input method and the clipboard. Off until a field asks for it.
class TextEntry {
 public:
  virtual ~TextEntry() = default;

  /// Turns it on, with the input method's candidates beside `field`, which is in screen pixels.
  virtual void start(const Rect& field) = 0;
  virtual void stop() = 0;
  virtual bool active() const = 0;
  /// Where the text being composed is, in screen pixels: the candidates open beside it.
  virtual void placeComposition(const Rect& area) = 0;
  virtual Rect compositionArea() const = 0;

  virtual std::string clipboard() const = 0;
  virtual void setClipboard(const std::string& text) = 0;
};

}  // namespace platform
