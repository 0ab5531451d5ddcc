/*
 * Turns the command line into options, opens the device, the audio and the client, and runs the
 * frame loop until it returns. Options start with their defaults, which parsing overwrites, and
 * are then moved into the function that plays. A bad option ends the program with its own exit
 * code, before any window opens; a later exception is logged and gives the general failure code.
 */
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <random>
#include <regex>

#include "app/client.h"
#include "app/frame_loop.h"
#include "platform/desktop/desktop_device.h"
#include "platform/log.h"
#include "platform/video_file.h"

namespace {

constexpr int kExitBadOption = 2;
constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

struct Options {
  app::ClientOptions client;
  std::filesystem::path dataDir = platform::DesktopDevice::defaultDataFolder("talvorine");
  bool verbose = false;
};

// The whole text must match, and five digits at most keep stoi from overflowing. "720x1280" gives
// (720, 1280), while "720x99999" matches but is refused for its longer side.
glm::ivec2 parseSize(const std::string& text) {
  if (std::smatch sides; std::regex_match(text, sides, std::regex(R"((\d{1,5})x(\d{1,5}))"))) {
    const glm::ivec2 size{std::stoi(sides[1]), std::stoi(sides[2])};
    if (std::min(size.x, size.y) >= kShortestSide && std::max(size.x, size.y) <= kLongestSide) return size;
  }
  throw CLI::ValidationError("--size", fmt::format("expected WxH with sides from {} to {}, such as 720x1280",
                                                   kShortestSide, kLongestSide));
}

std::string parseServerUrl(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  if (url.starts_with("http://") || url.starts_with("https://")) return url;
  throw CLI::ValidationError("--server", "expected a URL that begins with http:// or https://");
}

// The callbacks keep references into the options, which must therefore outlive the parsing.
void declareOptions(CLI::App& command, Options& options) {
  const auto build = platform::BuildSettings::configured();
  app::ClientOptions& client = options.client;
  // Linux's link to the running program, so the default does not depend on the working directory.
  client.resourceDir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";

  // The default given here is only shown in the help. Without the option the callback does not
  // run, and the URL stays empty, which stands for the build setting.
  command
      .add_option_function<std::string>(
          "--server", [&](const std::string& url) { client.serverUrl = parseServerUrl(url); },
          "The game server's whole base URL")
      ->type_name("URL")
      ->default_str(build.serverUrl);
  command.add_option("--data-dir", options.dataDir, "Where the settings are kept")
      ->type_name("DIR")
      ->default_str(options.dataDir);
  command.add_option("--resources", client.resourceDir, "The resource tree")
      ->type_name("DIR")
      ->default_str(client.resourceDir);
  command
      .add_option_function<std::string>(
          "--size", [&](const std::string& size) { client.screenSize = parseSize(size); },
          "The screen to play on; the window scales it to fit")
      ->type_name("WxH")
      ->default_str(fmt::format("{}x{}", client.screenSize.x, client.screenSize.y));
  command.add_flag("--verbose", options.verbose, "Show the game's debug lines");
  command.set_version_flag("--version", "talvorine " + build.version);
}

void play(Options options) {
  // Pictures are decoded on another thread and freed on this one. Without a fixed threshold their large
  // blocks would stay in that thread's heap once freed, instead of going back to the system.
  constexpr int kLargeBlock = 128 * 1024;
  // Setting the threshold also stops glibc from raising it by itself as large blocks are freed.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  // Loaded once the first frame is shown; the opening fades in from black meanwhile.
  platform::holdVideoLoading();
  platform::setVerboseLog(options.verbose);
  // Checked before anything opens, so that a wrong path is reported by name.
  if (!std::filesystem::is_directory(options.client.resourceDir)) {
    throw std::runtime_error("There is no resource tree at " + options.client.resourceDir.string());
  }
  std::filesystem::create_directories(options.dataDir);
  options.client.seed = std::random_device()();

  // Made absolute, so that a later change of working directory cannot move the data.
  platform::DesktopDevice device(std::filesystem::absolute(options.dataDir));
  const auto audio = platform::openAudioOutput();
  // Declared after the device and the audio output, which it takes by reference, so that it is
  // destroyed before them.
  app::Client client(options.client, device, *audio);
  app::runFrameLoop(client);
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App command("Talvorine: stories under the library tower.", "talvorine");
  Options options;
  declareOptions(command, options);
  try {
    command.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 also throws for --help and --version, for which exit returns 0. Its various error
    // codes all become one.
    return command.exit(error) == 0 ? EXIT_SUCCESS : kExitBadOption;
  }
  play(std::move(options));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  platform::logError("{}", error.what());
  return EXIT_FAILURE;
}
