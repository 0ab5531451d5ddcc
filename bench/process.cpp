/*
 * Reads clocks and /proc, and runs another program while following its frames through a pipe. The
 * constructor preloads the frame tap and makes the pipe the program's standard output; read()
 * turns the lines that arrive into running totals in shown_. awaitFrames() and runFor() each call
 * read() and return the difference between two states of those totals.
 */
#include "process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bench {

using namespace std::chrono_literals;

Seconds readClock(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

double statusMegabytes(pid_t process, const std::string& field) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  // Stops after the word "VmRSS:", say, so that the number in kB comes next: 51200 gives 50.
  // Without such a field the stream fails and the result is 0.
  for (std::string word; status >> word && word != field + ':';) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

WindowedProgram::WindowedProgram(std::vector<std::string> command) {
  // env replaces itself with the command, so process_ is the measured program's own id for
  // signals, CPU time and /proc.
  command.insert(command.begin(), {"env", "--unset=LP_NO_RAST", fmt::format("LD_PRELOAD={}", FRAME_TAP),
                                   "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  std::array<int, 2> ends{};
  // Both ends close in the child when it starts the program; the copy made on its standard output
  // does not inherit the flag and stays open.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int error = posix_spawnp(&process_, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a write end, read() would never see the end of the stream.
  close(ends[1]);
  frames_ = ends[0];
  if (error != 0) throw std::runtime_error("Cannot start a program");
}

WindowedProgram::~WindowedProgram() {
  kill(process_, SIGTERM);
  waitpid(process_, nullptr, 0);
  close(frames_);
}

int WindowedProgram::awaitFrames() {
  const int before = shown_.frames;
  while (shown_.frames == before) read(Seconds(1));
  return shown_.frames - before;
}

Shown WindowedProgram::runFor(Seconds duration) {
  const Shown before = shown_;
  const Seconds end = readClock(CLOCK_MONOTONIC) + duration;
  for (Seconds now = end - duration; now < end; now = readClock(CLOCK_MONOTONIC)) read(end - now);
  return {shown_.frames - before.frames, shown_.pixels - before.pixels, shown_.late - before.late};
}

bool WindowedProgram::read(Seconds patience) {
  pollfd waiting{frames_, POLLIN, 0};
  // Rounded up, because a remainder of 0.4 ms cut to 0 would make runFor() spin without waiting.
  if (poll(&waiting, 1, static_cast<int>(std::ceil(patience / 1ms))) == 0) return false;
  std::array<char, 4096> bytes{};
  const ssize_t count = ::read(frames_, bytes.data(), bytes.size());
  if (count <= 0) throw std::runtime_error("The program has ended");
  unread_.append(bytes.data(), count);
  constexpr double kFrameTime = 1.0 / 60, kPause = 0.1;
  // A read may bring several lines or end within one; the unfinished rest stays in unread_ for the
  // next call.
  for (std::size_t end; (end = unread_.find('\n')) != std::string::npos; unread_.erase(0, end + 1)) {
    double time = 0, pixels = 0;
    std::istringstream(unread_.substr(0, end)) >> time >> pixels;
    const double gap = time - lastFrame_;
    // Late means a gap between 25 and 100 ms: 33 ms counts, 17 ms does not. The first frame has
    // none before it to compare with.
    if (shown_.frames > 0 && gap > 1.5 * kFrameTime && gap < kPause) ++shown_.late;
    lastFrame_ = time;
    ++shown_.frames;
    shown_.pixels += pixels;
  }
  return true;
}

Seconds WindowedProgram::cpuTime() const {
  clockid_t clock{};
  clock_getcpuclockid(process_, &clock);
  return readClock(clock);
}

}  // namespace bench
