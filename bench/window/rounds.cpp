// The game against the bare program in real windows of the X display that bench/run starts: CPU, peak and
// steady memory, frames shown and pixels filled in six states, over alternating rounds.

#include <glm/common.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

#include "bench/process.h"
#include "engine/render/world_graphics.h"
#include "lobby/home/carousel.h"
#include "platform/bitmap.h"
#include "support/journey.h"

// Last: its macros, such as None, would rename what the others declare.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace bench {
namespace {

using namespace std::chrono_literals;
using engine::Object;
using engine::Vec2;

constexpr int kSecondStory = 10003;
constexpr Seconds kWarmUp = 1s, kWatched = 5s, kPatience = 60s;

/// Where the controls are on the reference screen of 720x1280, from its top left.
constexpr Vec2 kNoticeClose{360, 1204}, kStoryButton{208, 1216}, kCardButton{512, 1216},
    kMissionButton{360, 1195}, kFirstStory{360, 628}, kRead{360, 992}, kCentre{360, 640}, kArea1{171, 1020},
    kStart{469, 1036}, kFirstCard{131, 973};

/// The output of a command, which must succeed.
std::string output(const std::string& command) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("Cannot run " + command);
  // Reads to the end before pclose, which waits for the command: one blocked on a full pipe would
  // never exit. The int keeps a byte of 255 apart from EOF.
  for (int c; (c = std::fgetc(pipe)) != EOF;) text.push_back(static_cast<char>(c));
  if (pclose(pipe) != 0) throw std::runtime_error("Failed: " + command);
  return text;
}

struct Placement {
  glm::ivec2 position{0}, size{0};
};

Placement placementOf(const std::string& title) {
  // With --sync the search waits until the window exists. Output such as "Position: 10,20" and
  // "Geometry: 720x1280" gives position {10, 20} and size {720, 1280}.
  const std::string text =
      output(fmt::format("xdotool search --sync --name '^{}$' getwindowgeometry 2>/dev/null", title));
  Placement placement;
  if (std::sscanf(text.c_str() + text.find("Position:"), "Position: %d,%d", &placement.position.x,
                  &placement.position.y) != 2 ||
      std::sscanf(text.c_str() + text.find("Geometry:"), "Geometry: %dx%d", &placement.size.x,
                  &placement.size.y) != 2) {
    throw std::runtime_error("Cannot read the window's place: " + text);
  }
  return placement;
}

/// What the X display shows in the window.
void writeScreenShot(const Placement& window, const std::filesystem::path& file) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) throw std::runtime_error("Cannot reach the X display");
  // Read from the root window, so whatever covers the program's window is in the picture too. The
  // rectangle must lie wholly on the screen, or X answers with an error.
  XImage* image = XGetImage(display, DefaultRootWindow(display), window.position.x, window.position.y,
                            window.size.x, window.size.y, AllPlanes, ZPixmap);
  platform::Bitmap shot = platform::Bitmap::blank(window.size);
  for (int y = 0; y < window.size.y; ++y) {
    for (int x = 0; x < window.size.x; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      std::uint8_t* to = &shot.pixels[4 * (y * window.size.x + x)];
      // The shifts fit a display with eight bits a channel and red highest: pixel 0x336699 gives
      // 0x33, 0x66 and 0x99. The alpha is set by hand, as the pixel's remaining bits carry none.
      to[0] = (pixel & image->red_mask) >> 16;
      to[1] = (pixel & image->green_mask) >> 8;
      to[2] = pixel & image->blue_mask;
      to[3] = 255;
    }
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  platform::writePng(shot, file);
}

// The bare program's pictures.

/// Hides all but the kept objects, the objects above them and the cameras, and what is below those.
void showOnly(Object& root, const std::vector<const Object*>& kept) {
  for (const auto& child : root.childList()) {
    // A kept object is passed over with everything below it, so its subtree stays as the lobby set
    // it.
    if (std::ranges::count(kept, child.get())) continue;
    const bool above = std::ranges::any_of(kept, [&](const Object* object) {
      for (engine::Ref<Object> up = object->parent(); up; up = up->parent()) {
        if (up.get() == child.get()) return true;
      }
      return false;
    });
    // Neither kind is hidden itself, but their other children are, by the same rule one level
    // down. Hiding an object above a kept one would hide the kept one with it.
    if (above || child->get<engine::Camera>()) {
      showOnly(*child, kept);
    } else {
      child->setActive(false);
    }
  }
}

platform::Bitmap drawn() {
  engine::world().draw(true);
  return engine::world().host().gpu.readPixels();
}

struct BarePictures {
  std::filesystem::path backdrop, figure;
  glm::ivec2 figureAt{0};
};

/// The daytime lobby's backdrop and home figure as the lobby draws them in a window of this size. The
/// figure's straight colour and alpha come from its draws over black and over the backdrop.
BarePictures drawLobbyPictures(glm::ivec2 window, const std::filesystem::path& folder) {
  test::TestServer server(RESOURCE_DIR);
  test::Player player(server);
  player.screen = window;
  player.enterLobby().wait(1);
  const auto& carousel = player.the<game::CharChangeSc>();
  Object& figure = *carousel.object().child(std::to_string(carousel.Current_Charather));
  Object& backdrop = *player.find("LobbyBackGround");

  showOnly(engine::world().top(), {&figure, &backdrop});
  // Three draws with nothing run between them, so that they can be compared pixel by pixel: both,
  // the backdrop alone, the figure alone. The figure must be shown again before the backdrop goes.
  const platform::Bitmap both = drawn();
  figure.setActive(false);
  const platform::Bitmap under = drawn();
  figure.setActive(true);
  backdrop.setActive(false);
  const platform::Bitmap over = drawn();

  glm::ivec2 low = window, high{0};
  platform::Bitmap alone = platform::Bitmap::blank(window);
  for (int i = 0; i < window.x * window.y; ++i) {
    const std::uint8_t *a = &both.pixels[4 * i], *b = &under.pixels[4 * i], *c = &over.pixels[4 * i];
    // Alpha is taken from the backdrop's brightest channel, where the division loses least to
    // rounding. With 200 there, 150 with both and 100 over black, alpha is 1 - 50 / 200 = 0.75.
    // Where that channel is 32 or less the backdrop tells too little, so any colour over black
    // counts as opaque and none as clear.
    const int lightest = int(std::max_element(b, b + 3) - b);
    // Over the backdrop B the figure gives C + (1 - alpha) B, where C is what it gives over black.
    const double alpha = b[lightest] > 32
                             ? std::clamp(1 - double(a[lightest] - c[lightest]) / b[lightest], 0.0, 1.0)
                             : (c[0] | c[1] | c[2] ? 1.0 : 0.0);
    // Also keeps a zero alpha out of the division below.
    if (alpha < 1.0 / 255) continue;
    std::uint8_t* to = &alone.pixels[4 * i];
    // Undoes the blending with black: 100 at alpha 0.75 becomes 133. The cap catches an alpha
    // estimated too low, such as 200 at 0.5, which would give 400.
    for (int channel = 0; channel < 3; ++channel)
      to[channel] = std::min(255.0, std::round(c[channel] / alpha));
    to[3] = static_cast<std::uint8_t>(std::lround(255 * alpha));
    low = glm::min(low, glm::ivec2(i % window.x, i / window.x));
    // One past the last visible pixel, so that high - low is the size: columns 10 to 19 give 10
    // and 20, a width of 10.
    high = glm::max(high, glm::ivec2(i % window.x, i / window.x) + 1);
  }
  platform::Bitmap cropped = platform::Bitmap::blank(high - low);
  for (int y = 0; y < cropped.size.y; ++y) {
    const auto row = alone.pixels.begin() + alone.pitch() * (low.y + y) + 4 * low.x;
    std::copy(row, row + cropped.pitch(), cropped.pixels.begin() + cropped.pitch() * y);
  }
  BarePictures pictures{folder / fmt::format("bare-backdrop-{}x{}.png", window.x, window.y),
                        folder / fmt::format("bare-figure-{}x{}.png", window.x, window.y), low};
  platform::writePng(under, pictures.backdrop);
  platform::writePng(cropped, pictures.figure);
  return pictures;
}

// The rounds.

/// Where a program's memory lies, to trace what the figures cannot tell.
void copyMemoryMap(pid_t program, const std::filesystem::path& to) {
  // The file is there only while the process is, so this must be called before the program is
  // ended.
  std::ifstream map(fmt::format("/proc/{}/smaps", program));
  std::ofstream(to) << map.rdbuf();
}

struct Watched {
  double cpu = 0;  ///< CPU seconds of all threads for each second.
  double peakMegabytes = 0, steadyMegabytes = 0, framesASecond = 0;
  double fill = 0;  ///< Windows' worth of pixels for each frame shown.
  int late = 0;
};

Watched watch(WindowedProgram& program, glm::ivec2 window) {
  // The frames and CPU time of the warm-up are dropped, but VmHWM is the peak since the process
  // started, so start-up and the way to the state count towards it.
  program.runFor(kWarmUp);
  const Seconds cpu = program.cpuTime(), start = readClock(CLOCK_MONOTONIC);
  const Shown shown = program.runFor(kWatched);
  const Seconds wall = readClock(CLOCK_MONOTONIC) - start;
  // Two CPU seconds in five of wall time give 0.4. For a 720x1280 window, 300 frames with
  // 552,960,000 pixels give a fill of 2. With no frame shown, the fill is 0 instead of a division
  // by zero.
  return {(program.cpuTime() - cpu) / wall,
          program.megabytes("VmHWM"),
          program.megabytes("VmRSS"),
          shown.frames / wall.count(),
          shown.frames ? shown.pixels / shown.frames / (window.x * window.y) : 0,
          shown.late};
}

/// The real game in a window, and the server that it talks to.
class Game {
 public:
  Game(test::TestServer& server, const std::vector<std::string>& command, glm::ivec2 window)
      : program(command), server_(server), window_(window) {}

  void click(Vec2 point) {
    // Scales each axis by itself: in a 360x640 window the point {360, 1204} becomes {180, 602}.
    const glm::ivec2 at = glm::round(point * Vec2(window_) / engine::Canvas::kReferenceSize);
    // %1 is the window that the search found, so the point counts from its corner wherever it
    // stands on the screen. The search fails when there is no such window, and so does the
    // command.
    const std::string command =
        fmt::format("xdotool search --name '^Talvorine$' mousemove --window %1 {} {} click 1", at.x, at.y);
    // A program slowed down, as under a memory tracer, may not have opened its window yet.
    for (int attempt = 0; std::system(command.c_str()) != 0; ++attempt) {
      // Twenty waits of half a second come first, so the click is given up after about ten
      // seconds.
      if (attempt == 20) throw std::runtime_error("Cannot click");
      program.runFor(500ms);
    }
  }

  /// Runs until the game has asked for `path` more than `since` times.
  void awaitRequest(const std::string& path, std::size_t since) {
    // `since` must be counted before the click that leads to the request; counted after, a quick
    // request would already be in it and the wait would run out.
    for (const Seconds end = readClock(CLOCK_MONOTONIC) + kPatience; requests(path) <= since;) {
      if (readClock(CLOCK_MONOTONIC) > end) throw std::runtime_error("The game never asked for " + path);
      program.runFor(100ms);
    }
  }

  std::size_t requests(const std::string& path) const { return server_.requests(path).size(); }

  /// Logs in; the notices come up over the lobby.
  void enterLobby() {
    // Counts on `run` having cleared the request log before the game started: with an old login in
    // it, the loop below would end without a click.
    const std::size_t lobbies = requests("/special_daily_list");
    // A click there skips the opening and taps the title.
    for (program.runFor(1s); requests("/user/devicelogin") == 0; program.runFor(1s)) click(kNoticeClose);
    awaitRequest("/special_daily_list", lobbies);
    program.runFor(3s);
  }

  void closeNotices() {
    click(kNoticeClose);
    program.runFor(2s);
  }

  /// From the lobby to the first area's battle, the cards dealt.
  void enterBattle() {
    click(kMissionButton);
    program.runFor(2s);
    click(kArea1);
    program.runFor(1500ms);
    const std::size_t plays = requests("/user_map_play");
    click(kStart);
    awaitRequest("/user_map_play", plays);
    program.runFor(3s);
    click(kCentre);  // Past the explanation.
  }

  WindowedProgram program;

 private:
  test::TestServer& server_;
  glm::ivec2 window_;
};

struct GameState {
  const char* name;
  const char* file;  ///< Of its screen shot.
  std::function<void(Game&)> reach;
};

// Each entry starts from the login, as every round has its own process.
const std::vector<GameState> kStates{
    {"lobby, after the notices", "lobby", [](Game& game) { game.enterLobby(), game.closeNotices(); }},
    {"lobby with the notices open", "notices", [](Game& game) { game.enterLobby(); }},
    {"story, mid-story", "story",
     [](Game& game) {
       game.enterLobby(), game.closeNotices();
       const std::size_t lists = game.requests("/user/userstory");
       game.click(kStoryButton);
       game.awaitRequest("/user/userstory", lists);
       game.program.runFor(3s);
       game.click(kFirstStory);
       game.program.runFor(3s);
       game.click(kRead);
       game.program.runFor(4s);
       for (int line = 0; line < 3; ++line) game.click(kCentre), game.program.runFor(1s);
     }},
    {"battle, cards being dealt", "battle",
     [](Game& game) { game.enterLobby(), game.closeNotices(), game.enterBattle(); }},
    {"battle result popup", "battle-result",
     [](Game& game) {
       game.enterLobby(), game.closeNotices(), game.enterBattle();
       game.program.runFor(3s);
       // Plays the first card of each hand until the battle is won.
       const std::size_t ends = game.requests("/user_map_play_complate");
       // The end is fixed before the first card, so the limit holds for the battle as a whole: at
       // 1.5 seconds a card, no more than about forty clicks.
       for (const Seconds end = readClock(CLOCK_MONOTONIC) + kPatience;
            game.requests("/user_map_play_complate") == ends;) {
         if (readClock(CLOCK_MONOTONIC) > end) throw std::runtime_error("The battle never ended");
         game.click(kFirstCard);
         game.program.runFor(1500ms);
       }
       game.program.runFor(3s);
     }},
    {"card screen at rest", "cards",
     [](Game& game) {
       game.enterLobby(), game.closeNotices();
       game.click(kCardButton);
       game.program.runFor(3s);
     }},
};

// Takes a copy, as it sorts. Needs at least one value: {3, 1, 2} gives 2, and {4, 1, 2, 3} the
// mean of the middle two, 2.5.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// "1.83 (1.71-1.90)": the median and the spread.
std::string spread(const std::vector<double>& values) {
  return fmt::format("{:.2f} ({:.2f}-{:.2f})", median(values), std::ranges::min(values),
                     std::ranges::max(values));
}

int run(glm::ivec2 window, const std::filesystem::path& folder, int rounds, std::string_view only) {
  std::filesystem::create_directories(folder);
  const BarePictures pictures = drawLobbyPictures(window, folder);
  const std::vector<std::string> bare{
      "./talvorine-bare", fmt::format("{}x{}", window.x, window.y), pictures.backdrop,
      pictures.figure,    std::to_string(pictures.figureAt.x),      std::to_string(pictures.figureAt.y)};

  test::TestServer server(RESOURCE_DIR);
  test::Player player(server);
  // The second story is open to read, as for one who has read the first.
  player.enterTitle([](server::Player& account) { account.stories[kSecondStory] = server::StoryState::Open; })
      .close();
  // Taken after the story is opened, so that the account put back before each round has it open
  // too.
  const server::Player fresh = server.player();
  const std::vector<std::string> command{"./talvorine", "--server", server.url(), "--data-dir",
                                         player.device().dataFolder()};

  fmt::print("\n{}x{}, {} rounds; ratios are the game's over the bare program's in the same round\n\n",
             window.x, window.y, rounds);
  fmt::print(
      "| state | CPU | peak memory | steady memory | game CPU, peak | fps game / bare | late frames | "
      "fill game / bare |\n|---|---|---|---|---|---|---|---|\n");
  for (const GameState& state : kStates) {
    // Matches by prefix: "lobby" runs two states, "card" one.
    if (!std::string_view(state.name).starts_with(only)) continue;
    std::map<std::string, std::vector<double>> figures;
    for (int round = 0; round < rounds; ++round) {
      // A round may change the account, as a battle does, so each begins from the same copy.
      server.editPlayer([&](server::Player& account) { account = fresh; });
      server.clearRequests();
      // Outlives the block below, which ends the game's object before the bare program is started.
      Watched game;
      {
        Game playing(server, command, window);
        try {
          state.reach(playing);
        } catch (const std::runtime_error&) {
          // Still within the game's block, so its window can show where it got stuck. The rethrow
          // then ends the whole run.
          writeScreenShot(placementOf("Talvorine"),
                          folder / fmt::format("{}x{}-failed-{}.png", window.x, window.y, state.file));
          throw;
        }
        const Placement placement = placementOf("Talvorine");
        // The clicks and the fill are worked out from the size asked for, so another size would
        // falsify both.
        if (placement.size != window) {
          throw std::runtime_error(
              fmt::format("The game's window is {}x{}", placement.size.x, placement.size.y));
        }
        game = watch(playing.program, window);
        // Only after the figures are taken, so the shot and the copying do not count in them.
        if (round == 0) {
          writeScreenShot(placement, folder / fmt::format("{}x{}-{}.png", window.x, window.y, state.file));
          copyMemoryMap(playing.program.id(),
                        folder / fmt::format("{}x{}-{}.smaps", window.x, window.y, state.file));
        }
      }
      WindowedProgram bareProgram(bare);
      const Watched yardstick = watch(bareProgram, window);
      // Compares addresses, not text, which holds because `state` refers into `kStates`. The bare
      // program is started alike for every state, so one shot does, and a run without the first
      // state makes none.
      if (round == 0 && state.name == kStates.front().name) {
        writeScreenShot(placementOf("Bare"), folder / fmt::format("{}x{}-bare.png", window.x, window.y));
        copyMemoryMap(bareProgram.id(), folder / fmt::format("{}x{}-bare.smaps", window.x, window.y));
      }
      // Ratios are formed within a round, whose two programs ran one after the other, and the
      // median is taken of the ratios: 2.8, 3.4 and 3.0 print as 3.00 (2.80-3.40).
      figures["cpu"].push_back(game.cpu / yardstick.cpu);
      figures["peak"].push_back(game.peakMegabytes / yardstick.peakMegabytes);
      figures["steady"].push_back(game.steadyMegabytes / yardstick.steadyMegabytes);
      figures["gameCpu"].push_back(game.cpu);
      figures["gamePeak"].push_back(game.peakMegabytes);
      figures["fps"].push_back(game.framesASecond);
      figures["bareFps"].push_back(yardstick.framesASecond);
      figures["late"].push_back(game.late);
      figures["fill"].push_back(game.fill);
      figures["bareFill"].push_back(yardstick.fill);
      std::cerr << fmt::format(
          "  {} round {}: cpu {:.3f}/{:.3f} s/s, peak {:.0f}/{:.0f} MB, fps {:.1f}/{:.1f}, fill "
          "{:.2f}/{:.2f}\n",
          state.name, round + 1, game.cpu, yardstick.cpu, game.peakMegabytes, yardstick.peakMegabytes,
          game.framesASecond, yardstick.framesASecond, game.fill, yardstick.fill);
    }
    fmt::print("| {} | {} | {} | {} | {:.2f} s/s, {:.0f} MB | {:.1f} / {:.1f} | {:.0f} | {:.2f} / {:.2f} |\n",
               state.name, spread(figures["cpu"]), spread(figures["peak"]), spread(figures["steady"]),
               median(figures["gameCpu"]), median(figures["gamePeak"]), median(figures["fps"]),
               median(figures["bareFps"]), median(figures["late"]), median(figures["fill"]),
               median(figures["bareFill"]));
    std::fflush(stdout);
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  glm::ivec2 window{0};
  if (argc < 3 || argc > 5 || std::sscanf(argv[1], "%dx%d", &window.x, &window.y) != 2) {
    return std::fputs("Usage: talvorine-rounds WIDTHxHEIGHT FOLDER [ROUNDS [STATE]]\n", stderr), EXIT_FAILURE;
  }
  try {
    // Five rounds unless told otherwise. At least one is needed, as the medians are of the rounds'
    // figures.
    return bench::run(window, argv[2], argc > 3 ? std::atoi(argv[3]) : 5, argc > 4 ? argv[4] : "");
  } catch (const std::exception& problem) {
    std::fprintf(stderr, "%s\n", problem.what());
    return EXIT_FAILURE;
  }
}
