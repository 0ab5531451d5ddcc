#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_router.h"
#include "engine/utf8.h"
#include "platform/text_entry.h"

namespace engine {
namespace {

using platform::Key;

constexpr float kBlinkPeriod = 1;
constexpr float kMarkThickness = 2;
/// The segment being converted is underlined more heavily than the rest of the composition.
constexpr float kConvertedThickness = 5;
/// More characters than any field has room for on either side of its caret.
constexpr std::size_t kReach = 200;

platform::TextEntry& textEntry() { return world().host().textEntry; }

Image& addMark(Object& parent, std::string name) {
  Image& mark = parent.createChild(std::move(name)).add<Image>();
  mark.solid = true;
  mark.takesTaps = false;
  return mark;
}

/// Shows as much of `text` around the caret as fits, and gives the index of the first character shown.
std::size_t showAround(Text& label, std::u32string_view text, std::size_t caret) {
  std::size_t first = caret - std::min(caret, kReach);
  std::size_t end = std::min(text.size(), caret + kReach);
  while (true) {
    label.setText(encodeUtf8(text.substr(first, end - first)));
    if (!label.overflows() || first == end) return first;
    if (caret - first > end - caret) {
      ++first;
    } else {
      --end;
    }
  }
}

}  // namespace

COMPONENT(InputField) {
  FIELD(label);
  OPTIONAL_FIELD(placeholder);
  field("limit", &Self::characterLimit);
  FIELD(interactable);
  FIELD(onChange);
  FIELD(onEndEdit);
}

void InputField::setText(std::string text) {
  text_ = std::move(text);
  caret_ = decodeUtf8(text_).size();
  compose({});
  refresh();
}

void InputField::onCreate() { refresh(); }

void InputField::onFrame() {
  if (!editing_) return;
  blinkTime_ += world().deltaTime();
  caretMark_->setActive(std::fmod(blinkTime_, kBlinkPeriod) < kBlinkPeriod / 2);
  // The field may move with its screen while the player composes.
  textEntry().placeComposition(toScreen(label->object()).bounds(candidatesUnder_));
}

void InputField::onTap() {
  if (editing_ || !interactable) return;
  world().events().setFocus(this);
  editing_ = true;
  caret_ = decodeUtf8(text_).size();
  caretMark_ = addMark(label->object(), "Caret");
  compositionMark_ = addMark(label->object(), "Composition");
  convertedMark_ = addMark(label->object(), "Converted");
  textEntry().start(toScreen(object()).bounds(object().rect()));
  refresh();
}

void InputField::onFocusLost() {
  if (!editing_) return;
  // What the player sees in the field is what they mean, confirmed or not.
  insert(encodeUtf8(composition_));
  stopEditing();
  onEndEdit(text_);
}

void InputField::stopEditing() {
  if (!std::exchange(editing_, false)) return;
  textEntry().stop();
  compose({});
  if (world().events().focus().get() == this) world().events().setFocus(nullptr);
  if (!label) return;
  caretMark_->object().destroy();
  compositionMark_->object().destroy();
  convertedMark_->object().destroy();
  refresh();
}

bool InputField::onKeyboard(const platform::Event& event) {
  if (const auto* typed = std::get_if<platform::TextTyped>(&event)) {
    insert(typed->text);
  } else if (const auto* composed = std::get_if<platform::TextComposed>(&event)) {
    compose(*composed);
  } else if (const auto* down = std::get_if<platform::KeyDown>(&event)) {
    // During a composition the keys are the input method's: its Enter confirms a word and submits nothing.
    if (composition_.empty()) press(down->key);
  } else {
    return false;
  }
  refresh();
  return true;
}

void InputField::press(Key key) {
  const std::size_t length = decodeUtf8(text_).size();
  switch (key) {
    case Key::kBack:
    case Key::kEnter: world().events().setFocus(nullptr); break;
    case Key::kBackspace:
      if (caret_ > 0) replace(caret_ - 1, 1, U"");
      break;
    case Key::kDelete:
      if (caret_ < length) replace(caret_, 1, U"");
      break;
    case Key::kLeft: caret_ -= caret_ > 0 ? 1 : 0; break;
    case Key::kRight: caret_ = std::min(caret_ + 1, length); break;
    case Key::kHome: caret_ = 0; break;
    case Key::kEnd: caret_ = length; break;
    case Key::kPaste: insert(textEntry().clipboard()); break;
  }
}

void InputField::insert(std::string_view typed) {
  std::u32string characters = decodeUtf8(typed);
  compose({});
  std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
  characters.resize(std::min(characters.size(), room()));
  if (!characters.empty()) replace(caret_, 0, characters);
}

// Only what the field will keep is shown, so that a confirmed word is never cut unseen.
void InputField::compose(const platform::TextComposed& composed) {
  composition_ = decodeUtf8(composed.text);
  composition_.resize(std::min(composition_.size(), room()));
  composingAt_ = std::min(composed.cursor, composition_.size());
  converted_ = std::min(composed.converted, composition_.size() - composingAt_);
}

std::size_t InputField::room() const {
  if (characterLimit <= 0) return std::u32string::npos;
  return static_cast<std::size_t>(std::max(0, characterLimit - static_cast<int>(decodeUtf8(text_).size())));
}

void InputField::replace(std::size_t begin, std::size_t count, std::u32string_view replacement) {
  text_ = encodeUtf8(decodeUtf8(text_).replace(begin, count, replacement));
  caret_ = begin + replacement.size();
  onChange(text_);
}

void InputField::refresh() {
  if (!label) return;  // A handler has closed the screen.
  const std::u32string shown = decodeUtf8(text_).insert(caret_, composition_);
  if (placeholder) placeholder->setActive(shown.empty());
  // While editing it scrolls to the caret; at rest it shows the start, cut short with an ellipsis.
  label->wrap = false;
  label->ellipsis = !editing_;
  if (!editing_) return label->setText(encodeUtf8(shown));

  const std::size_t composedEnd = caret_ + composition_.size();
  const std::size_t first = showAround(*label, shown, composedEnd);

  const auto spanOf = [&](std::size_t begin, std::size_t end) {
    return label->span(begin - std::min(begin, first), end - std::min(end, first));
  };
  const std::size_t cursor = caret_ + composingAt_;
  const Rect composed = spanOf(caret_, composedEnd);
  const Rect converted = spanOf(cursor, cursor + converted_);
  const float caretX = spanOf(caret_, cursor).max.x;
  placeMark(*caretMark_, {{caretX, composed.min.y}, {caretX + kMarkThickness, composed.max.y}});
  placeMark(*compositionMark_, {composed.min - Vec2{0, kMarkThickness}, {composed.max.x, composed.min.y}});
  placeMark(*convertedMark_,
            {converted.min - Vec2{0, kConvertedThickness}, {converted.max.x, converted.min.y}});
  convertedMark_->object().setActive(converted_ > 0);
  // The candidates are for the segment being converted, and must not hide its underline.
  candidatesUnder_ = converted_ > 0 ? Rect{converted.min - Vec2{0, kConvertedThickness}, converted.max}
                                    : Rect{composed.min - Vec2{0, kMarkThickness}, composed.max};
  textEntry().placeComposition(toScreen(label->object()).bounds(candidatesUnder_));
  blinkTime_ = 0;
}

void InputField::placeMark(Image& mark, Rect area) const {
  mark.color = label->color;
  mark.object().position = area.center() - label->object().rect().center();
  mark.object().setSize(area.size());
}

}  // namespace engine
