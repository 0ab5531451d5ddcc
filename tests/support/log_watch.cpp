/*
 * Collects the log through a capture, failing the test at once on an unexpected warning or error,
 * and on destruction for an expected one that never came.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace test {

// capture_ is declared last, so the vectors that take fills are built before it and outlive it.
LogWatch::LogWatch() : capture_(std::bind_front(&LogWatch::take, this)) {}

LogWatch::~LogWatch() {
  for (const auto& [text, stillOwed] : allowed_) EXPECT_FALSE(stillOwed) << "Never logged: " << text;
}

int LogWatch::count(std::string_view text) const {
  return std::ranges::count_if(lines_, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void LogWatch::take(platform::LogLevel level, std::string_view line) {
  static const bool verbose = std::getenv("TALVORINE_VERBOSE");
  if (verbose) fmt::print(stderr, "{}\n", line);
  lines_.emplace_back(line);
  // Debug lines are kept for count, but they never settle an expectation.
  if (level == platform::LogLevel::kDebug) return;

  bool expected = false;
  for (auto& [text, stillOwed] : allowed_) {
    if (line.find(text) == line.npos) continue;
    expected = true;
    stillOwed = false;
  }
  // A fault in a frame step would repeat every frame.
  if (expected || std::ranges::count(reported_, line) > 0) return;
  reported_.emplace_back(line);
  ADD_FAILURE() << "Logged: " << line;
}

}  // namespace test
