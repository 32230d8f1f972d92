// Sound. Without a device the channels are silent, but still play for as long as their clips last.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace vellmoor {

struct AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

struct AudioClip {
  /// The resource "<name>.ogg" (music: streamed, one at a time) or "<name>.wav"; null when there is none.
  static AudioClipPtr Load(std::string_view resourceName);

  /// Without the folder: "bgm01".
  std::string name;
  std::filesystem::path file;
  bool streamed = false;
  float seconds = 0;
  /// The device's decoded form.
  std::shared_ptr<void> handle;
};

/// Plays one clip at a time.
class AudioChannel {
 public:
  AudioChannel();
  ~AudioChannel();
  AudioChannel(const AudioChannel&) = delete;

  /// Plays `clip` from its start; nothing without one.
  void Play();
  /// Plays another clip once, leaving `clip` as it is.
  void PlayOneShot(AudioClipPtr other);
  void Stop();
  bool IsPlaying() const;
  /// What is sounding; null when nothing is.
  const AudioClip* Playing() const { return IsPlaying() ? sounding.get() : nullptr; }

  float Volume() const { return volume; }
  /// Clamped to 0..1.
  void SetVolume(float value);
  bool IsMuted() const { return muted; }
  void SetMuted(bool value);

  AudioClipPtr clip;
  /// Read when `Play` is called.
  bool loop = false;

 private:
  void Start(AudioClipPtr toPlay, bool looping);
  void ApplyVolume();
  float AudibleVolume() const { return muted ? 0 : volume; }

  int voice;
  AudioClipPtr sounding;
  float endsAt = 0;
  float volume = 1;
  bool muted = false;
};

}  // namespace vellmoor
