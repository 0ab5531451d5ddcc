#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace test {

/// Keeps the log. A warning or an error fails the test unless it was expected, and so does an expected one
/// that never comes. TALVORINE_VERBOSE=1 prints every line.
class LogWatch {
 public:
  LogWatch();
  ~LogWatch();

  /// From now on, warnings and errors that hold `text` are in order, and there must be at least one.
  void expect(std::string text) { allowed_.push_back({std::move(text), true}); }
  /// As `expect`, but none need come.
  void allow(std::string text) { allowed_.push_back({std::move(text), false}); }
  /// How many lines of any level have held `text`.
  int count(std::string_view text) const;

 private:
  struct Allowance {
    std::string text;
    bool stillOwed;
  };

  void take(platform::LogLevel level, std::string_view line);

  std::vector<std::string> lines_;
  std::vector<std::string> reported_;
  std::vector<Allowance> allowed_;
  platform::LogCapture capture_;
};

}  // namespace test
