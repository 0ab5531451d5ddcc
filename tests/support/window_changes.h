#pragma once
// What a window manager or a tool does to a real window, from an X connection of its own, and the round of
// such changes that the real-window tests take a window through.

#include <X11/Xlib.h>

#include <array>
#include <functional>
#include <glm/common.hpp>
#include <string>
#include <utility>
#include <vector>

namespace test {

class WindowChanges {
 public:
  /// How the program under test is run and read.
  struct Program {
    /// Runs it until the condition holds, then a little more; fails the test where it never holds.
    std::function<void(const std::function<bool()>&)> until;
    std::function<bool()> minimised;
    std::function<bool()> viewable;
    /// Its window's size as it has read it.
    std::function<glm::ivec2()> size;
  };
  using Change = std::pair<std::string, std::function<void()>>;

  WindowChanges(Display* other, ::Window window, Program program)
      : other_(other), window_(window), program_(std::move(program)) {}

  void resize(glm::ivec2 size) {
    XMoveResizeWindow(other_, window_, 0, 0, unsigned(size.x), unsigned(size.y));
    XSync(other_, False);
    program_.until([&] { return program_.size() == size; });
  }

  /// Without a window manager an iconify request goes nowhere; unmapping is what one would do with it.
  void minimiseAndRestore() {
    XUnmapWindow(other_, window_);
    XSync(other_, False);
    program_.until(program_.minimised);
    XMapWindow(other_, window_);
    XSync(other_, False);
    program_.until([&] { return !program_.minimised() && program_.viewable(); });
  }

  /// Another window mapped over part of it, then taken away.
  void coverAndUncover(glm::ivec2 corner, glm::ivec2 size) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(other_, DefaultScreen(other_));
    const ::Window cover = XCreateWindow(other_, DefaultRootWindow(other_), corner.x, corner.y,
                                         unsigned(size.x), unsigned(size.y), 0, CopyFromParent, InputOutput,
                                         CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(other_, cover);
    XSync(other_, False);
    program_.until([] { return true; });
    XDestroyWindow(other_, cover);
    XSync(other_, False);
    program_.until([] { return true; });
  }

  /// Larger than it opened (as large as fits the desktop, yet still all on the display, so that what it
  /// shows can be read), then smaller, larger again, shorter, wide and narrow, given its size back,
  /// minimised and restored, covered and uncovered. The sizes are small enough for the display.
  std::vector<Change> round(glm::ivec2 opened, const std::array<glm::ivec2, 5>& sizes, glm::ivec2 cover) {
    const Screen* screen = DefaultScreenOfDisplay(other_);
    const glm::ivec2 larger =
        glm::min(opened + glm::ivec2{30, 50}, glm::ivec2{screen->width, screen->height});
    std::vector<Change> changes{{"made larger", [=, this] { resize(larger); }}};
    const char* names[]{"made smaller", "made larger again", "made shorter", "made wide", "made narrow"};
    for (std::size_t n = 0; n < sizes.size(); ++n) {
      changes.emplace_back(names[n], [size = sizes[n], this] { resize(size); });
    }
    changes.emplace_back("given its size back", [=, this] { resize(opened); });
    changes.emplace_back("minimised and restored", [this] { minimiseAndRestore(); });
    changes.emplace_back("covered and uncovered", [=, this] { coverAndUncover(cover / 5, cover); });
    return changes;
  }

 private:
  Display* other_;
  ::Window window_;
  Program program_;
};

}  // namespace test
