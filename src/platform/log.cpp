#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <utility>

namespace platform {
namespace {

LogCapture::Listener capture;

spdlog::logger& console() {
  static spdlog::logger logger = [] {
    spdlog::logger made("talvorine", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%T.%e %^%l%$ %v");
    made.set_level(spdlog::level::warn);
    return made;
  }();
  return logger;
}

}  // namespace

void setVerboseLog(bool verbose) {
  console().set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
}

void writeLog(LogLevel level, std::string_view line) {
  if (capture) return capture(level, line);
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
  console().log(kLevels.at(static_cast<std::size_t>(level)), line);
}

LogCapture::LogCapture(Listener listener) : outer_(std::exchange(capture, std::move(listener))) {}

LogCapture::~LogCapture() { capture = std::move(outer_); }

}  // namespace platform
