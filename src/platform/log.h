#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { kDebug, kWarning, kError };

/// Debug lines reach stderr only when verbose; warnings and errors always do.
void setVerboseLog(bool verbose);
void writeLog(LogLevel level, std::string_view line);

/// While it lives, takes every line of every level in place of stderr.
class LogCapture {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  explicit LogCapture(Listener listener);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  Listener outer_;
};

template <class... Args>
void logDebug(fmt::format_string<const Args&...> format, const Args&... args) {
  writeLog(LogLevel::kDebug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logWarning(fmt::format_string<const Args&...> format, const Args&... args) {
  writeLog(LogLevel::kWarning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logError(fmt::format_string<const Args&...> format, const Args&... args) {
  writeLog(LogLevel::kError, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace platform
