// What the channels need of a sound device. Each channel has a voice number of its own.
#pragma once

#include "engine/audio/AudioChannel.h"

namespace vellmoor {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void Play(int voice, AudioClip& clip, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;

  /// Null is silence.
  static inline AudioDevice* current = nullptr;
  /// How long the clip's file plays; 0 when it cannot be read.
  static float MeasureSeconds(const AudioClip& clip);
};

}  // namespace vellmoor
