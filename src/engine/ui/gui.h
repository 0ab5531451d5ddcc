#pragma once

#include <map>
#include <string>

#include "engine/resources/picture.h"
#include "engine/scene/object.h"

namespace engine {

/// The look of an immediate-mode interface.
class GuiSkin : public Component {
 public:
  Color textColor;
  float fontSize = 20;
  Sprite button;  ///< Without one, a button is a plain fill.
  Vec2 buttonSlice{0};
  Color buttonTextColor = kBlack;
};

/// An immediate-mode interface: what a pass asks for is in view until the next pass. Places are in screen
/// pixels from the top left corner. Behind it stand ordinary objects, named "Label0", "Button0", "Texture0"
/// and so on.
class Gui {
 public:
  Ref<GuiSkin> skin;

  void label(float x, float y, float width, float height, std::string text);
  /// True in the pass after it was pressed.
  bool button(float x, float y, float width, float height, std::string text);
  /// At the picture's own size.
  void texture(float x, float y, const Sprite& picture);

 private:
  friend class GuiScreen;

  struct Widget {
    Ref<Object> object;
    bool used = false;
    bool pressed = false;
  };

  void beginPass(Object& owner);
  void endPass();
  Widget& place(const std::string& kind, Vec2 topLeft, Vec2 size);
  const GuiSkin& look() const;

  Ref<Object> owner_;
  std::map<std::string, Widget> widgets_;
  std::map<std::string, int> countByKind_;
};

/// A component, on or under a canvas, that describes its interface anew in every frame.
class GuiScreen : public Component {
 protected:
  virtual void onGui(Gui& gui) = 0;

 private:
  void onFrame() final;

  Gui gui_;
};

}  // namespace engine
