/*
 * Runs an immediate-mode interface on lasting objects. In each frame `GuiScreen` begins a pass,
 * lets `onGui` ask for widgets and ends the pass. `place` matches a request to an object by its
 * kind and its turn among that kind. Objects that were not asked for are hidden and kept for a
 * later pass.
 */
#include "engine/ui/gui.h"

#include "engine/scene/component_type.h"
#include "engine/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kSmallestShrink = 0.75f;

Text& write(Object& object, std::string text, float fontSize, Color color) {
  Text& label = object.getOrAdd<Text>();
  label.setText(std::move(text));
  label.fontSize = fontSize;
  // A size of 20 gets a minimum of 15.
  label.minFontSize = fontSize * kSmallestShrink;
  label.color = color;
  return label;
}

}  // namespace

COMPONENT(GuiSkin) {
  FIELD(textColor);
  FIELD(fontSize);
  FIELD(button);
  FIELD(buttonSlice);
  FIELD(buttonTextColor);
}

void Gui::label(float x, float y, float width, float height, std::string text) {
  Text& label = write(*place("Label", {x, y}, {width, height}).object, std::move(text), look().fontSize,
                      look().textColor);
  label.align = Text::Align::kLeft;
  label.valign = Text::VerticalAlign::kTop;
}

bool Gui::button(float x, float y, float width, float height, std::string text) {
  Widget& widget = place("Button", {x, y}, {width, height});
  Object& object = *widget.object;
  Image& face = object.getOrAdd<Image>();
  face.solid = true;
  face.sprite = look().button;
  face.slice = look().buttonSlice;
  if (!object.find<Button>()) {
    // Bound once, when the button is made. The captured reference holds because a `std::map` does
    // not move its elements and nothing here erases one.
    object.add<Button>().onClick.bind([&widget](const std::any&) { widget.pressed = true; });
    object.createChild("Caption").anchors = {Vec2{0}, Vec2{1}};
  }
  write(*object.child("Caption"), std::move(text), look().fontSize, look().buttonTextColor);
  // Set by a tap between passes and cleared by `endPass`; a press is lost if the next pass does
  // not ask for the button.
  return widget.pressed;
}

void Gui::texture(float x, float y, const Sprite& picture) {
  // An empty picture uses up no number, so the next texture takes the object this one would have
  // had.
  if (picture) place("Texture", {x, y}, picture->size()).object->getOrAdd<Image>().sprite = picture;
}

void Gui::beginPass(Object& owner) {
  owner_ = owner;
  countByKind_.clear();
}

void Gui::endPass() {
  for (auto& [name, widget] : widgets_) {
    if (widget.object) widget.object->setActive(std::exchange(widget.used, false));
    widget.pressed = false;
  }
}

Gui::Widget& Gui::place(const std::string& kind, Vec2 topLeft, Vec2 size) {
  // Leaving out the first button makes the second one take over `Button0`, along with any press on
  // it.
  const std::string name = kind + std::to_string(countByKind_[kind]++);
  Widget& widget = widgets_[name];
  if (!widget.object) widget.object = owner_->createChild(name);
  widget.used = true;

  // Flips y: on a screen 1280 high, a widget 40 high and 100 from the top has its bottom at 1140.
  const Vec2 bottomLeft{topLeft.x, screenSize().y - topLeft.y - size.y};
  // Converting to the owner's units cancels the canvas scale. Without an inverse the pixels are
  // used as they are.
  const Rect area = toScreen(*owner_).inverse().value_or(Transform{}).bounds({bottomLeft, bottomLeft + size});
  widget.object->position = area.center() - owner_->rect().center();
  widget.object->setSize(area.size());
  return widget;
}

const GuiSkin& Gui::look() const {
  static const GuiSkin kPlain{};
  return skin ? *skin : kPlain;
}

void GuiScreen::onFrame() {
  gui_.beginPass(object());
  onGui(gui_);
  gui_.endPass();
}

}  // namespace engine
