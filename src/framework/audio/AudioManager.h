// Plays all music and sound effects.
#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "framework/audio/AUDIO.h"
#include "framework/audio/AudioObjectSC.h"
#include "framework/audio/ClipCache.h"
#include "framework/core/SingletonComponent.h"

namespace vellmoor {

/// Sounds go by resource name; "none" is silence. Fades and delays run on the game clock.
class AudioManager : public SingletonComponent<AudioManager> {
 public:
  using KeepData = ClipCache::KeepData;

  static constexpr const char* OBJECT_NAME = "AudioManager";
  /// Any negative speed stands for the one in the settings.
  static constexpr float DEFAULT_SPEED = -1;

  // --- Music ---

  /// Other music fades out first; the same music plays on.
  void PlayBgm(std::string name, float fadeInSpeed = DEFAULT_SPEED, float fadeOutSpeed = DEFAULT_SPEED);
  void PlayBgm(eBgmName name, float fadeInSpeed = DEFAULT_SPEED, float fadeOutSpeed = DEFAULT_SPEED) {
    PlayBgm(eBgmNameExtension::GetName(name), fadeInSpeed, fadeOutSpeed);
  }
  /// Fades the music out, then starts the queued one, if any.
  void FadeOutBgm(float fadeOutSpeed = DEFAULT_SPEED, float fadeInSpeed = DEFAULT_SPEED);
  /// A running fade-out goes on, and still starts the queued music.
  void StopBgm();

  void LoadBgm(const std::string& name) { BgmDic.Load(name, AudioSetting->loadBgmMaxCount); }
  void LoadBgm(std::span<const std::string> names, bool isReset) {
    BgmDic.Load(names, isReset, AudioSetting->loadBgmMaxCount);
  }
  void ResetBgm() { BgmDic.Clear(); }
  void DeleteBgm(int count) { BgmDic.MakeRoom(count, AudioSetting->loadBgmMaxCount); }

  // --- Sound effects ---

  /// Plays once, never inside the call. It is dropped when every channel is busy.
  void PlaySe(const std::string& name, float delay = 0);
  void PlaySe(eSeName name, float delay = 0) { PlaySe(eSeNameExtension::GetName(name), delay); }

  void LoadSe(const std::string& name) { SeDic.Load(name, AudioSetting->loadSeMaxCount); }
  void LoadSe(std::span<const std::string> names, bool isReset) {
    SeDic.Load(names, isReset, AudioSetting->loadSeMaxCount);
  }
  void ResetSe() { SeDic.Clear(); }
  void DeleteSe(int count) { SeDic.MakeRoom(count, AudioSetting->loadSeMaxCount); }

  // --- Volume and mute: Change and SetIs store a value and apply it, the others apply what is stored. ---

  void SetIsBgmMute(bool isMute);
  void SetIsSeMute(bool isMute);
  void SetBgmMute();
  void SetSeMute();
  void ChangeBgmVolume(float volume);
  void ChangeSeVolume(float volume);
  void ChangeVolume(float bgmVolume, float seVolume);
  void UpdateBgmVolume();
  void UpdateSeVolume();
  void UpdateVolume();

  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;

  std::shared_ptr<AudioObjectSC> AudioSetting;
  std::string NowBgmName;   ///< Kept after a jingle has ended by itself.
  std::string NextBgmName;  ///< Starts when the fade-out ends.
  std::string NextSeName;   ///< The sound asked for last.
  bool IsFadeInNow = false;
  bool IsFadeOutNow = false;
  float FadeInSpeedUse = 0;
  float FadeOutSpeedUse = 0;
  AudioChannel BgmSource;
  std::deque<AudioChannel> SeSourceList;
  ClipCache BgmDic{"Audio/BGM/", "BGMのロードできる上限を超えています"};
  ClipCache SeDic{"Audio/SE/", "SEのロードできる上限を超えています"};

 private:
  struct SeRequest {
    std::string name;
    float dueTime;
  };

  void StartBgm(const std::string& name, float fadeInSpeed);
  void StopAndPlayQueued(float fadeInSpeed);
  void DelayPlaySe(const std::string& name);

  std::vector<SeRequest> seRequests;
};

}  // namespace vellmoor
