#include "support/VirtualDisplay.h"

#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/sdl/LinuxDesktop.h"

namespace vellmoor {
namespace {

constexpr std::chrono::seconds kPatience(30);

/// Both ends of a pipe, closed when it goes.
struct Pipe {
  Pipe() {
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  }
  ~Pipe() {
    for (const int end : ends)
      if (end >= 0) close(end);
  }
  Pipe(const Pipe&) = delete;

  int ends[2] = {-1, -1};
};

/// What comes through `input` up to a line feed, within `patience`. Empty if the writer ends before.
std::string ReadLineWithin(int input, std::chrono::seconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  std::string line;
  for (char character = 0; character != '\n';) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd readable{.fd = input, .events = POLLIN};
    const int ready = left.count() > 0 ? poll(&readable, 1, static_cast<int>(left.count())) : 0;
    if (ready == 0)
      throw std::runtime_error("Xvfb gave no display number within " + std::to_string(patience.count()) + " s");
    if (ready < 0) continue;  // Interrupted.
    if (read(input, &character, 1) != 1) return "";
    if (character != '\n') line += character;
  }
  return line;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
  Pipe channel;
  const int reading = channel.ends[0];
  const std::string writing = std::to_string(channel.ends[1]);
  server = std::make_unique<ChildProcess>([&] {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(reading);
    execlp("Xvfb", "Xvfb", "-displayfd", writing.c_str(), "-screen", "0", "1334x750x24", "-noreset", nullptr);
    _exit(EXIT_FAILURE);
  });
  // Only the server may hold the writing end, so that reading sees it end.
  close(std::exchange(channel.ends[1], -1));
  // The server writes its number and a line feed once it is ready.
  const std::string number = ReadLineWithin(reading, kPatience);
  if (number.empty()) {
    server->Wait(std::chrono::seconds(5));
    throw std::runtime_error("Xvfb did not start: it " + server->HowItEnded());
  }
  setenv("DISPLAY", (":" + number).c_str(), true);
  setenv("SDL_AUDIODRIVER", "none", true);
  setenv("XDG_RUNTIME_DIR", runtimeFolder.path.c_str(), true);
  // The OpenGL driver's shader cache, above all.
  if (const char* old = std::getenv("XDG_CACHE_HOME")) oldCacheFolder = old;
  setenv("XDG_CACHE_HOME", cacheFolder.path.c_str(), true);
  unsetenv("WAYLAND_DISPLAY");
}

VirtualDisplay::~VirtualDisplay() {
  LinuxDesktop(runtimeFolder.path).CancelReminders();
  if (oldCacheFolder)
    setenv("XDG_CACHE_HOME", oldCacheFolder->c_str(), true);
  else
    unsetenv("XDG_CACHE_HOME");
  unsetenv("XDG_RUNTIME_DIR");
  unsetenv("DISPLAY");
  // Then `server` stops Xvfb as it goes.
}

}  // namespace vellmoor
