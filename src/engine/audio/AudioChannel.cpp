/*
 * Plays clips on numbered voices of the sound device and keeps its own account of when each one
 * ends. Play and PlayOneShot both go through Start, which stops the old clip, notes the new one
 * and its end time, then tells the device if there is one. The set of numbers in use is shared by
 * all channels.
 */
#include "engine/audio/AudioChannel.h"

#include <limits>
#include <set>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/storage/Resources.h"

namespace vellmoor {
namespace {

std::set<int> voicesInUse;

// An insert fails on a number already taken, so this finds the lowest free one: with 0, 1 and 3 in
// use it returns 2.
int TakeVoice() {
  int voice = 0;
  while (!voicesInUse.insert(voice).second) ++voice;
  return voice;
}

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view resourceName) {
  const auto music = Resources::Find(resourceName, ".ogg");
  const auto file = music ? music : Resources::Find(resourceName, ".wav");
  if (!file) return nullptr;
  auto clip =
      std::make_shared<AudioClip>(AudioClip{.name = file->stem(), .file = *file, .streamed = music.has_value()});
  clip->seconds = AudioDevice::MeasureSeconds(*clip);
  return clip;
}

AudioChannel::AudioChannel() : voice(TakeVoice()) {}

AudioChannel::~AudioChannel() {
  Stop();
  voicesInUse.erase(voice);
}

void AudioChannel::Play() { Start(clip, loop); }
void AudioChannel::PlayOneShot(AudioClipPtr other) { Start(std::move(other), false); }

void AudioChannel::Start(AudioClipPtr toPlay, bool looping) {
  Stop();
  // Without a clip the call still silences the channel.
  if (!toPlay) return;
  sounding = std::move(toPlay);
  // Timed on the engine's clock and not by the device, so that a run goes the same way with and without sound.
  endsAt = looping ? std::numeric_limits<float>::infinity() : Time::Real() + sounding->seconds;
  if (AudioDevice::current) AudioDevice::current->Play(voice, *sounding, looping, AudibleVolume());
}

void AudioChannel::Stop() {
  if (sounding && AudioDevice::current) AudioDevice::current->Stop(voice);
  sounding = nullptr;
}

// A clip that has run out is still held until the next Stop or Start, so the clock decides.
bool AudioChannel::IsPlaying() const { return sounding && Time::Real() < endsAt; }

void AudioChannel::SetVolume(float value) {
  volume = Clamp01(value);
  ApplyVolume();
}

void AudioChannel::SetMuted(bool value) {
  muted = value;
  ApplyVolume();
}

void AudioChannel::ApplyVolume() {
  if (sounding && AudioDevice::current) AudioDevice::current->SetVolume(voice, AudibleVolume());
}

}  // namespace vellmoor
