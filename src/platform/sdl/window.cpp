/*
 * Opens the SDL window, gives it to the renderer, and turns SDL's event queue into the program's
 * own events. `takeEvents` drains the queue through `translate`, which yields an event, or else
 * updates a flag or tells the renderer that its kept frame can no longer be relied on. Text entry
 * is served by the same state object, because the place of a composition is held in screen pixels
 * and has to be converted afresh when the window changes size.
 */
#include "platform/window.h"

#include <map>

#include "platform/sdl/sdl_gpu.h"

namespace platform {
namespace {

/// How much of the desktop a new window may take; the rest is for its frame.
constexpr float kDesktopShare = 0.92f;
// Divides the opening size each way: a window opened at 1280 by 720 cannot be made smaller than
// 320 by 180.
constexpr int kSmallestWindowDivisor = 4;

using NativeWindow = Owned<SDL_Window, SDL_DestroyWindow>;

// SDL reads the video driver and signal handler hints while it initialises, so the hints are set
// before the subsystem is started by the return.
Subsystem startVideo(bool headless) {
  if (headless) {
    // Override priority wins over an environment variable that names another driver, where a plain
    // hint would give way to it. It also leaves the hint set, which is what lets a headless run
    // through `requireDisplay`.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // Long compositions then arrive whole as `SDL_TEXTEDITING_EXT`, not cut to the fixed buffer of
  // `SDL_TEXTEDITING`.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  return {SDL_INIT_VIDEO, "Cannot reach the display"};
}

/// Without a display SDL falls back on a driver that shows nothing; only those who name it want that.
void requireDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // `SDL_GetHint` also sees the environment variable, so naming the driver there counts as asking
  // for it.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw std::runtime_error("Cannot open a window: there is no display");
  }
}

// One factor scales both sides, so the shape is kept but for rounding. A screen of 1000 by 500 on
// a usable desktop of 2000 by 1000 may take 1840 by 920: the factor is 1.84 and the window fills
// that share. If the desktop cannot be measured, the screen's own size is used.
glm::ivec2 fitDesktop(glm::ivec2 screenSize) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screenSize;
  return glm::round(Vec2(screenSize) *
                    Letterbox(screenSize, Vec2(desktop.w, desktop.h) * kDesktopShare).scale());
}

// Needs the video subsystem running, since the check for a display asks which driver it chose.
NativeWindow openWindow(const std::string& title, glm::ivec2 screenSize, bool headless) {
  requireDisplay();
  const glm::ivec2 size = headless ? screenSize : fitDesktop(screenSize);
  // With high density allowed, a unit of window size may span several pixels. The sizes given here
  // are in those units.
  NativeWindow window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) throwSdlError("Cannot open a window");
  SDL_SetWindowMinimumSize(window.get(), size.x / kSmallestWindowDivisor, size.y / kSmallestWindowDivisor);
  return window;
}

// Gives nothing for keys outside the table; typed characters come separately, as text events.
std::optional<Event> translateKey(const SDL_KeyboardEvent& event) {
  static const std::map<SDL_Keycode, Key> kKeys = {
      {SDLK_ESCAPE, Key::kBack},    {SDLK_AC_BACK, Key::kBack},        {SDLK_RETURN, Key::kEnter},
      {SDLK_KP_ENTER, Key::kEnter}, {SDLK_BACKSPACE, Key::kBackspace}, {SDLK_DELETE, Key::kDelete},
      {SDLK_LEFT, Key::kLeft},      {SDLK_RIGHT, Key::kRight},         {SDLK_HOME, Key::kHome},
      {SDLK_END, Key::kEnd},        {SDLK_PASTE, Key::kPaste}};
  const SDL_Keysym& pressed = event.keysym;
  // The modifiers are tested as bits, so either Ctrl or Shift key will do and further modifiers do
  // not prevent a paste.
  if ((pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) ||
      (pressed.sym == SDLK_INSERT && (pressed.mod & KMOD_SHIFT))) {
    return KeyDown{Key::kPaste};
  }
  const auto known = kKeys.find(pressed.sym);
  if (known == kKeys.end()) return std::nullopt;
  const Key key = known->second;
  // Holding Back or Enter acts once for each press, while the other keys go on repeating, so that
  // a held Backspace keeps deleting.
  if (event.repeat && (key == Key::kBack || key == Key::kEnter)) return std::nullopt;
  return KeyDown{key};
}

/// A negative start or length is the input method's way of giving none.
TextComposed composed(const char* text, Sint32 start, Sint32 length) {
  // A start of 0 is a real position, before the first character, and is kept; only a negative one
  // becomes `npos`.
  return {text, start >= 0 ? static_cast<std::size_t>(start) : std::string::npos,
          length > 0 ? static_cast<std::size_t>(length) : 0};
}

}  // namespace

struct Window::State : TextEntry {
  State(const std::string& title, glm::ivec2 screenSize, bool headless)
      : video(startVideo(headless)),
        window(openWindow(title, screenSize, headless)),
        gpu(*window, screenSize) {
    // On desktops SDL turns text input on by itself when video starts. It has to be off until a
    // field asks for it.
    SDL_StopTextInput();
  }

  /// In the units of the pointer, which on a dense display are larger than the pixels.
  Letterbox letterbox() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // At least one unit each way, so that the letterbox is never worked out for an empty window.
    return {gpu.screenSize(), glm::max(size, 1)};
  }

  // Input is started first, because `followComposition` does nothing while it is off. Clearing
  // `told` makes the place go out again even when it is the same as for the last field.
  void start(const Rect& field) override {
    SDL_StartTextInput();
    told = {};
    placeComposition(field);
  }
  void stop() override { SDL_StopTextInput(); }
  bool active() const override { return SDL_IsTextInputActive(); }
  void placeComposition(const Rect& area) override {
    // Remembered even while input is off, and in screen pixels, so that a later resize can convert
    // it again.
    composition = area;
    followComposition();
  }
  Rect compositionArea() const override { return composition; }

  /// Each change reaches the input method, and only a change: telling it may cost a message to another
  /// process.
  void followComposition() {
    const SDL_Rect area = toWindow(letterbox(), composition);
    if (!SDL_IsTextInputActive() || SDL_RectEquals(&area, &told)) return;
    told = area;
    SDL_SetTextInputRect(&told);
  }
  // The text is SDL's allocation; it is freed only after the returned string has been made from
  // it.
  std::string clipboard() const override { return Owned<char, SDL_free>(SDL_GetClipboardText()).get(); }
  void setClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

  std::optional<Event> translate(const SDL_Event& event) {
    // The half aims at the middle of the window unit. At a scale of 2 with no bars, unit 10
    // becomes 5.25 on the screen and unit 11 becomes 5.75.
    const auto at = [this](int x, int y) { return letterbox().toScreen(Vec2(x, y) + 0.5f); };
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return PointerDown{at(event.button.x, event.button.y)};
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return PointerUp{at(event.button.x, event.button.y)};
      case SDL_MOUSEMOTION: return PointerMove{at(event.motion.x, event.motion.y)};
      case SDL_MOUSEWHEEL: return Wheel{at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
      case SDL_KEYDOWN: return translateKey(event.key);
      case SDL_TEXTINPUT: return TextTyped{event.text.text};
      case SDL_TEXTEDITING: return composed(event.edit.text, event.edit.start, event.edit.length);
      case SDL_TEXTEDITING_EXT:
        // SDL hands over ownership of this text, which is freed when the statement ends.
        return composed(Owned<char, SDL_free>(event.editExt.text).get(), event.editExt.start,
                        event.editExt.length);
      case SDL_WINDOWEVENT: return noteWindowChange(event.window.event);
      // The kept frame may be in a render target, whose pixels these events report as lost.
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: gpu.forget(); return std::nullopt;
      case SDL_QUIT: closed = true; return std::nullopt;
      default: return std::nullopt;
    }
  }

  // Gives an event only when `minimised` flips. Going back from maximised to normal size also
  // sends RESTORED, but the flag was already false, so no pause change is reported.
  std::optional<Event> noteWindowChange(Uint8 change) {
    // The same screen area now falls on other window units, so the input method is told anew.
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) followComposition();
    if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SHOWN ||
        change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
        change == SDL_WINDOWEVENT_SIZE_CHANGED) {
      gpu.forget();
    }
    const bool wasMinimised = minimised;
    if (change == SDL_WINDOWEVENT_MINIMIZED) minimised = true;
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) minimised = false;
    if (minimised == wasMinimised) return std::nullopt;
    return PauseChanged{minimised};
  }

  // Members are built in this order and destroyed in reverse: the window needs the video
  // subsystem, and the renderer needs the window.
  Subsystem video;
  NativeWindow window;
  SdlGpu gpu;
  bool closed = false;
  bool minimised = false;
  Rect composition{};
  // The rectangle last given to SDL, in window units, unlike `composition`.
  SDL_Rect told{};
};

Window::Window(const std::string& title, glm::ivec2 screenSize, bool headless)
    : state_(std::make_unique<State>(title, screenSize, headless)) {}
// Defined here because `unique_ptr` needs the whole of `State` to delete it.
Window::~Window() = default;

Gpu& Window::gpu() { return state_->gpu; }
// The state is itself the text entry, so the reference is good only as long as this window.
TextEntry& Window::textEntry() { return *state_; }
bool Window::closed() const { return state_->closed; }
bool Window::minimised() const { return state_->minimised; }

// Never waits: an empty queue gives an empty list. Events without a translation still take effect
// on the state, and the rest keep their order.
std::vector<Event> Window::takeEvents() {
  std::vector<Event> events;
  for (SDL_Event raw; SDL_PollEvent(&raw);) {
    if (auto event = state_->translate(raw)) events.push_back(std::move(*event));
  }
  return events;
}

// With a null event SDL leaves what it finds in the queue, so the next `takeEvents` still receives
// it.
void Window::waitForEvent(std::chrono::milliseconds limit) {
  SDL_WaitEventTimeout(nullptr, static_cast<int>(limit.count()));
}

}  // namespace platform

#if TALVORINE_SANITIZE
// Once the graphics driver is unloaded, all that its globals held looks leaked. Keeping libraries loaded lets
// the leak check run without a list of exceptions.
extern "C" int dlclose(void*) noexcept { return 0; }
// The leak check guesses where a loaded library keeps its thread-local data, and a wrong guess crashes it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
