// The sound device. While one exists the audio channels sound through it.
#pragma once

#include "engine/audio/AudioDevice.h"

namespace vellmoor {

class Mixer final : public AudioDevice {
 public:
  /// Without a device it says so, and the game stays silent.
  Mixer();
  ~Mixer() override;

  void Play(int voice, AudioClip& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetPaused(bool paused);

 private:
  int musicVoice = -1;
};

}  // namespace vellmoor
