// An X server without a screen, for tests that need a real window.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "drive/Driver.h"
#include "support/ChildProcess.h"

namespace vellmoor {

/// While it exists, DISPLAY names it, there is no sound device, and programs keep their caches in a folder of its own
/// rather than in the home. The reminders of programs run meanwhile end with it. Throws when the server is not ready
/// within half a minute.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;

 private:
  TemporaryFolder runtimeFolder, cacheFolder;
  std::optional<std::string> oldCacheFolder;
  std::unique_ptr<ChildProcess> server;
};

}  // namespace vellmoor
