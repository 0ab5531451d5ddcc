#include "process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <stdexcept>

namespace bench {

Seconds readClock(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

double statusMegabytes(pid_t process, const std::string& field) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string word; status >> word && word != field + ':';) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

WindowedProgram::WindowedProgram(std::vector<std::string> command) {
  command.insert(command.begin(), {"env", "--unset=LP_NO_RAST", fmt::format("LD_PRELOAD={}", FRAME_TAP),
                                   "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int error = posix_spawnp(&process_, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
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
  std::array<char, 4096> marks{};
  const ssize_t count = read(frames_, marks.data(), marks.size());
  if (count <= 0) throw std::runtime_error("The program has ended");
  return static_cast<int>(count);
}

int WindowedProgram::runFor(Seconds duration) {
  int frames = 0;
  for (const Seconds end = readClock(CLOCK_MONOTONIC) + duration; readClock(CLOCK_MONOTONIC) < end;) {
    frames += awaitFrames();
  }
  return frames;
}

Seconds WindowedProgram::cpuTime() const {
  clockid_t clock{};
  clock_getcpuclockid(process_, &clock);
  return readClock(clock);
}

}  // namespace bench
