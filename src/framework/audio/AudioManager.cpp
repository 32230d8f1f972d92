/*
 * Runs one music channel and a pool of effect channels from a shared settings object. A request
 * for other music is queued in NextBgmName while the old music fades out; OnFrame moves the
 * volume, and the end of the fade stops the channel and starts the queue through PlayBgm. StartBgm
 * and FadeOutBgm each clear the other's flag, so the two fades do not work against each other.
 * Effects are only noted by PlaySe and start in OnLateFrame once their time has come.
 */
#include "framework/audio/AudioManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/core/DontDestoryCreator.h"

namespace vellmoor {

namespace {

constexpr const char* kNone = "none";
constexpr const char* kLoopingMark = "bgm";

// Zero is not negative, so it passes through and means no fade.
float SpeedOr(float speed, float fallback) { return speed < 0 ? fallback : speed; }

}  // namespace

void AudioManager::OnCreate() {
  CheckInstance();
  if (DontDestoryCreator* creator = DontDestoryCreator::Find()) {
    AudioSetting = creator->GetSettingsAsset<AudioObjectSC>(DontDestoryCreator::SC_LIST_AUDIO);
  }
  if (!AudioSetting) AudioSetting = std::make_shared<AudioObjectSC>();
  // The channels have to exist before the volume and mute calls below, which loop over them.
  for (int channel = 0; channel < AudioSetting->seChannelCount; ++channel) SeSourceList.emplace_back();
  UpdateVolume();
  SetBgmMute();
  SetSeMute();
}

void AudioManager::OnFrame() {
  if (IsFadeInNow) {
    const float volume = BgmSource.Volume() + Time::Delta() * FadeInSpeedUse;
    IsFadeInNow = volume < AudioSetting->bgmVolume;
    BgmSource.SetVolume(std::min(volume, AudioSetting->bgmVolume));
  }
  if (IsFadeOutNow) {
    BgmSource.SetVolume(BgmSource.Volume() - Time::Delta() * FadeOutSpeedUse);
    IsFadeOutNow = BgmSource.Volume() > 0;
    if (!IsFadeOutNow) StopAndPlayQueued(FadeInSpeedUse);
  }
}

void AudioManager::PlayBgm(std::string name, float fadeInSpeed, float fadeOutSpeed) {
  if (name.empty() || name == kNone) return;
  if (!BgmSource.IsPlaying()) return StartBgm(name, fadeInSpeed);
  // During a fade-out even the same name goes on to the queue, so the music starts afresh once it
  // has faded.
  if (!IsFadeOutNow && BgmSource.Playing()->name == name) return;
  NextBgmName = std::move(name);
  FadeOutBgm(SpeedOr(fadeOutSpeed, AudioSetting->fadeOutSpeedOld), fadeInSpeed);
}

void AudioManager::StartBgm(const std::string& name, float fadeInSpeed) {
  NowBgmName = name;
  NextBgmName.clear();
  fadeInSpeed = SpeedOr(fadeInSpeed, AudioSetting->fadeInSpeed);
  IsFadeOutNow = false;
  IsFadeInNow = AudioSetting->isFadeIn && fadeInSpeed > 0;
  if (IsFadeInNow) FadeInSpeedUse = fadeInSpeed;

  BgmSource.clip = BgmDic.Load(name, AudioSetting->loadBgmMaxCount);
  BgmSource.loop = name.find(kLoopingMark) != std::string::npos;
  // Set before Play, so music that fades in does not begin with a burst at full volume.
  BgmSource.SetVolume(IsFadeInNow ? 0 : AudioSetting->bgmVolume);
  BgmSource.Play();
}

void AudioManager::FadeOutBgm(float fadeOutSpeed, float fadeInSpeed) {
  // A fade-in left running could hold the volume above zero for ever.
  IsFadeInNow = false;
  fadeOutSpeed = SpeedOr(fadeOutSpeed, AudioSetting->fadeOutSpeedNow);
  if (AudioSetting->isFadeOut && fadeOutSpeed > 0) {
    IsFadeOutNow = true;
    FadeOutSpeedUse = fadeOutSpeed;
    FadeInSpeedUse = fadeInSpeed;
  } else if (!IsFadeOutNow) {
    StopAndPlayQueued(fadeInSpeed);
  }
}

void AudioManager::StopBgm() {
  NowBgmName.clear();
  BgmSource.Stop();
  UpdateBgmVolume();
}

void AudioManager::StopAndPlayQueued(float fadeInSpeed) {
  StopBgm();
  // StopBgm has ended playback, so PlayBgm goes straight to StartBgm, or returns at once when
  // nothing is queued. It takes the name by value, which lets StartBgm clear NextBgmName while
  // still using the name.
  PlayBgm(NextBgmName, fadeInSpeed);
}

void AudioManager::PlaySe(const std::string& name, float delay) {
  if (name == kNone) return;
  NextSeName = name;
  seRequests.push_back({name, Time::Game() + delay});
}

void AudioManager::OnLateFrame() {
  const auto isDue = [](const SeRequest& request) { return request.dueTime <= Time::Game(); };
  for (const SeRequest& request : seRequests) {
    if (isDue(request)) DelayPlaySe(request.name);
  }
  // Due requests go whether or not they found a free channel, so a dropped sound is not tried
  // again later.
  std::erase_if(seRequests, isDue);
}

void AudioManager::DelayPlaySe(const std::string& name) {
  const AudioClipPtr clip = SeDic.Load(name, AudioSetting->loadSeMaxCount);
  const auto channel = std::ranges::find_if_not(SeSourceList, &AudioChannel::IsPlaying);
  if (clip && channel != SeSourceList.end()) channel->PlayOneShot(clip);
}

void AudioManager::SetIsBgmMute(bool isMute) {
  AudioSetting->isBgmMute = isMute;
  SetBgmMute();
}

void AudioManager::SetIsSeMute(bool isMute) {
  AudioSetting->isSeMute = isMute;
  SetSeMute();
}

void AudioManager::SetBgmMute() { BgmSource.SetMuted(AudioSetting->isBgmMute); }

void AudioManager::SetSeMute() {
  for (AudioChannel& channel : SeSourceList) channel.SetMuted(AudioSetting->isSeMute);
}

void AudioManager::ChangeBgmVolume(float volume) {
  AudioSetting->bgmVolume = volume;
  UpdateBgmVolume();
}

void AudioManager::ChangeSeVolume(float volume) {
  AudioSetting->seVolume = volume;
  UpdateSeVolume();
}

void AudioManager::ChangeVolume(float bgmVolume, float seVolume) {
  ChangeBgmVolume(bgmVolume);
  ChangeSeVolume(seVolume);
}

void AudioManager::UpdateBgmVolume() { BgmSource.SetVolume(AudioSetting->bgmVolume); }

void AudioManager::UpdateSeVolume() {
  for (AudioChannel& channel : SeSourceList) channel.SetVolume(AudioSetting->seVolume);
}

void AudioManager::UpdateVolume() {
  UpdateBgmVolume();
  UpdateSeVolume();
}

}  // namespace vellmoor
