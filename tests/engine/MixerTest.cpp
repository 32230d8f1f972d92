#include "engine/sdl/Mixer.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace vellmoor {
namespace {

// ALSA's "null" device takes sound and plays it nowhere; a name it does not know is a machine without a sound card.
TEST(Mixer, OpensADeviceOrSaysInOneLineOfItsOwnThatThereIsNone) {
  const std::pair<const char*, bool> cases[] = {{"vellmoor-nowhere", false}, {"null", true}};
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  for (const auto& [device, opens] : cases) {
    setenv("AUDIODEV", device, 1);
    const Log::Capture log;
    testing::internal::CaptureStderr();
    {
      const Mixer mixer;
      EXPECT_EQ(AudioDevice::current == &mixer, opens) << device;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << device;
    EXPECT_EQ(log.Contains("no sound"), !opens) << device;
    if (!opens) {
      EXPECT_TRUE(log.Contains("Unknown PCM vellmoor-nowhere")) << "what ALSA said is in the debug log";
      for (const Log::Entry& entry : log.entries) {
        EXPECT_EQ(entry.level, entry.text.starts_with("ALSA ") ? Log::Level::Debug : Log::Level::Warning) << entry.text;
      }
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  unsetenv("AUDIODEV");
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace vellmoor
