#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace test {

using engine::Object;
using engine::Ref;
using engine::Vec2;

/// Works the running world as a person would, through pointer and key events, on a virtual clock.
///
/// A `path` names a shown object in steps: "MailBox/0/Take". Each step is a name anywhere below the one
/// before
/// ("(Clone)" may be left out), or a number: that one of its active children.
/// What does not come about in `patience` seconds ends the test, leaving a snapshot "failed-<test>".
class Driver {
 public:
  virtual ~Driver() = default;

  float frameTime = 1.f / 60;
  float patience = 15;
  /// While the server's fields hold their longest values, a text may be cut short to fit: it ends in an
  /// ellipsis inside its box.
  bool longestValues = false;
  /// When set, every this many frames are drawn, each checked against a whole drawing of it.
  int drawEvery = 0;

  Driver& frames(int count);
  Driver& wait(float seconds);
  Driver& waitUntil(const std::function<bool()>& condition, std::string_view what = "a condition");
  Driver& waitFor(std::string_view path);
  Driver& waitForGone(std::string_view path);
  Driver& waitForText(std::string_view text);

  /// Waits until the control is shown, enabled and uncovered, wheeling it into view if need be, and taps it.
  Driver& tap(std::string_view path);
  Driver& tap(Ref<Object> target);
  /// Taps the control whose label is exactly `text`.
  Driver& tapText(std::string_view text);
  /// Points are in screen pixels, origin bottom left.
  Driver& tapAt(Vec2 point);
  Driver& tapScreen() { return tapAt(engine::screenSize() / 2.f); }
  Driver& drag(Vec2 from, Vec2 to, int frames = 8);
  Driver& drag(std::string_view path, Vec2 distance);
  Driver& type(std::string text) { return send(platform::TextTyped{std::move(text)}); }
  Driver& compose(std::string text, std::size_t cursor = std::string::npos, std::size_t converted = 0) {
    return send(platform::TextComposed{std::move(text), cursor, converted});
  }
  Driver& paste(const std::string& text);
  Driver& press(platform::Key key) { return send(platform::KeyDown{key}); }
  Driver& back() { return press(platform::Key::kBack); }
  Driver& send(platform::Event event);

  /// Missing when nothing of that path is shown.
  Ref<Object> find(std::string_view path) const;
  std::vector<Ref<Object>> findAll(std::string_view path) const;
  bool shows(std::string_view path) const { return static_cast<bool>(find(path)); }
  /// Whether a tap would reach it at this moment.
  bool canTap(std::string_view path) const;
  /// A point at which a tap reaches the enabled control of `target`.
  static std::optional<Vec2> reach(const Object& target);
  /// The first shown `T`; throws if there is none.
  template <class T>
  T& the() const {
    for (engine::Component* component : engine::world().shownComponents()) {
      if (auto* match = dynamic_cast<T*>(component)) return *match;
    }
    fail("No " + engine::typeName(typeid(T)) + " is shown");
  }

  /// The non-empty texts shown at and below `path`, or anywhere.
  std::vector<std::string> texts(std::string_view path = {}) const;
  /// The first of them.
  std::string text(std::string_view path) const;
  /// Whether any shown text holds `text`.
  bool reads(std::string_view text) const;
  /// The file name, without folder and extension, of the picture at `path`; empty for none.
  std::string picture(std::string_view path) const;

  /// Fails the test if a shown text does not fit its place.
  Driver& expectTextsFit(std::string_view where = {});
  /// Does that, and writes build/snapshots/<name>.png.
  Driver& snapshot(std::string_view name);
  /// Ends the test, leaving a snapshot.
  [[noreturn]] void fail(const std::string& problem) const;

 protected:
  /// One frame of the world, and of whatever stands around it.
  virtual void step();

 private:
  Driver& tapAny(const std::function<std::vector<Ref<Object>>()>& candidates, std::string_view what);
  void wheelTowards(const Object& target);

  int stepsTaken_ = 0;
};

/// Fails the test where the frame last drawn, which drew only what had changed, differs from a whole drawing.
void expectDrawnAsWhole();

}  // namespace test
