#include "support/VirtualDisplay.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/sdl/LinuxDesktop.h"

namespace vellmoor {

VirtualDisplay::VirtualDisplay() {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  const std::string writeEnd = std::to_string(ends[1]);
  if ((server = fork()) == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1334x750x24", "-noreset", nullptr);
    _exit(EXIT_FAILURE);
  }
  close(ends[1]);
  // The server writes its number and a line feed once it is ready.
  std::string display = ":";
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
  close(ends[0]);
  if (display == ":") throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", display.c_str(), true);
  setenv("SDL_AUDIODRIVER", "none", true);
  setenv("XDG_RUNTIME_DIR", runtimeFolder.path.c_str(), true);
  unsetenv("WAYLAND_DISPLAY");
}

VirtualDisplay::~VirtualDisplay() {
  LinuxDesktop(runtimeFolder.path).CancelReminders();
  unsetenv("XDG_RUNTIME_DIR");
  unsetenv("DISPLAY");
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
}

}  // namespace vellmoor
