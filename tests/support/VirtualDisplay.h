// An X server without a screen, for tests that need a real window.
#pragma once

#include <sys/types.h>

#include "drive/Driver.h"

namespace vellmoor {

/// While it exists, DISPLAY names it, and there is no sound device. The reminders of programs run meanwhile end with it.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;

 private:
  pid_t server = 0;
  TemporaryFolder runtimeFolder;
};

}  // namespace vellmoor
