#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

using Seconds = std::chrono::duration<double>;

/// The time on one of the system's clocks, such as a thread's or a process's CPU clock.
Seconds readClock(clockid_t clock);

/// A line of the process's /proc status, such as "VmRSS".
double statusMegabytes(pid_t process, const std::string& field);

/// What a program showed over a stretch of time.
struct Shown {
  int frames = 0;
  double pixels = 0;  ///< Covered by its draws, summed over the frames.
  int late = 0;       ///< Frames that came more than 1.5 frames' time after the one before, but within 0.1 s.
};

/// A program running in a window of the present X display, watched from outside.
class WindowedProgram {
 public:
  explicit WindowedProgram(std::vector<std::string> command);
  ~WindowedProgram();
  WindowedProgram(const WindowedProgram&) = delete;
  WindowedProgram& operator=(const WindowedProgram&) = delete;

  /// Waits for the next frame; gives how many have been shown since the last call. Throws if it has ended.
  int awaitFrames();
  /// Lets it run, and gives what it showed meanwhile. A program that shows nothing is waited for all the
  /// same.
  Shown runFor(Seconds duration);

  /// Of all its threads, the graphics driver's included.
  Seconds cpuTime() const;
  double megabytes(const std::string& field) const { return statusMegabytes(process_, field); }
  pid_t id() const { return process_; }

 private:
  /// Reads the lines written so far, waiting at most `patience`; false if none came.
  bool read(Seconds patience);

  pid_t process_ = 0;
  int frames_ = -1;
  std::string unread_;
  Shown shown_;
  double lastFrame_ = 0;
};

}  // namespace bench
