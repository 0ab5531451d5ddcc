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

/// A program running in a window of the present X display, watched from outside.
class WindowedProgram {
 public:
  explicit WindowedProgram(std::vector<std::string> command);
  ~WindowedProgram();
  WindowedProgram(const WindowedProgram&) = delete;
  WindowedProgram& operator=(const WindowedProgram&) = delete;

  /// Waits for the next frame; gives how many have been shown since the last call. Throws if it has ended.
  int awaitFrames();
  /// Lets it run, and gives the frames shown meanwhile.
  int runFor(Seconds duration);

  /// Of all its threads, the graphics driver's included.
  Seconds cpuTime() const;
  double megabytes(const std::string& field) const { return statusMegabytes(process_, field); }

 private:
  pid_t process_ = 0;
  int frames_ = -1;
};

}  // namespace bench
