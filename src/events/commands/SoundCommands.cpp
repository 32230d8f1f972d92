// The commands for music and sound effects. A number that names no sound does nothing.
#include "events/script/NovaLib_Event.h"
#include "events/script/NovaLib_EventHeader.h"
#include "framework/audio/AUDIO.h"
#include "framework/audio/AudioManager.h"

namespace vellmoor {
namespace {

using H = NovaLib_EventHeader;
using Name = std::optional<std::string>;

// Passed on wherever a command carries no fade time of its own.
constexpr float kDefaultFade = -1;

// The number is checked before it is turned into the enumeration, so an undefined one yields no
// name instead of a lookup with a bad value.
Name MusicName(int id) {
  return eBgmNameExtension::IsDefined(id) ? Name(eBgmNameExtension::GetName(eBgmName{id})) : std::nullopt;
}

Name SoundName(int id) {
  return eSeNameExtension::IsDefined(id) ? Name(eSeNameExtension::GetName(eSeName{id})) : std::nullopt;
}

/// A negative number ends the list.
std::vector<std::string> ReadNames(NovaLib_Event& script, Name (*nameOf)(int)) {
  std::vector<std::string> names;
  // The numbers 4, 9, -1 yield the names of 4 and 9, and the -1 is consumed too. An undefined
  // number that is not negative is left out, but reading goes on, so the script still ends up
  // behind the list.
  for (int id = script.ReadShort(); id >= 0; id = script.ReadShort()) {
    if (const Name name = nameOf(id)) names.push_back(*name);
  }
  return names;
}

void PlayMusic(NovaLib_Event& script, bool hasFades) {
  const Name name = MusicName(script.ReadShort());
  // The fades are read even when the music is undefined, since they have to be consumed either
  // way. Separate statements fix their order, fade-in first; as arguments of a single call they
  // could be read in either order.
  const float fadeIn = hasFades ? script.GetReadEventFloatShort() : kDefaultFade;
  const float fadeOut = hasFades ? script.GetReadEventFloatShort() : kDefaultFade;
  if (name) AudioManager::Instance()->PlayBgm(*name, fadeIn, fadeOut);
}

void PlaySound(NovaLib_Event& script, bool hasDelay) {
  const Name name = SoundName(script.ReadShort());
  // Read before the name is tested, for the same reason as the fades in PlayMusic.
  const float delay = hasDelay ? script.GetReadEventFloatShort() : 0;
  if (name) AudioManager::Instance()->PlaySe(*name, delay);
}

void LoadMusic(const Name& name) {
  if (name) AudioManager::Instance()->LoadBgm(*name);
}

void LoadSound(const Name& name) {
  if (name) AudioManager::Instance()->LoadSe(*name);
}

}  // namespace

void NovaLib_Event::PlayEventBGM() {
  AudioManager& audio = *AudioManager::Instance();
  // PrevEventNumber holds the command, and its operands are read only in the branch that handles
  // it. The mute, plain stop and delete-all commands have none.
  switch (PrevEventNumber) {
    case H::EV_PLAY_BGM: PlayMusic(*this, false); break;
    case H::EV_PLAY_BGM_FADE: PlayMusic(*this, true); break;
    case H::EV_VOLUME_BGM: audio.ChangeBgmVolume(GetReadEventFloatShort()); break;
    case H::EV_MUTE_ON_BGM: audio.SetIsBgmMute(true); break;
    case H::EV_MUTE_OFF_BGM: audio.SetIsBgmMute(false); break;
    case H::EV_STOP_BGM: audio.StopBgm(); break;
    case H::EV_STOP_BGM_FADE: audio.FadeOutBgm(GetReadEventFloatShort(), kDefaultFade); break;
    case H::EV_LOAD_BGM: LoadMusic(MusicName(ReadShort())); break;
    // The list is handed over in one call, even when none of its numbers named any music and it is
    // empty.
    case H::EV_LOAD_BGM_MULTI: audio.LoadBgm(ReadNames(*this, MusicName), false); break;
    // Written straight into the audio settings; nothing is loaded or released at this point.
    case H::EV_SET_LOAD_BGM_COUNT: audio.AudioSetting->loadBgmMaxCount = ReadShort(); break;
    // Takes the operand as a number, where loading goes by name.
    case H::EV_DELETE_BGM: audio.DeleteBgm(ReadShort()); break;
    case H::EV_ALL_DELETE_BGM: audio.ResetBgm(); break;
  }
}

// Works like PlayEventBGM, with a delay in place of the fades and without commands for stopping.
void NovaLib_Event::PlayEventSE() {
  AudioManager& audio = *AudioManager::Instance();
  switch (PrevEventNumber) {
    case H::EV_PLAY_SE: PlaySound(*this, false); break;
    case H::EV_PLAU_SE_DELAY: PlaySound(*this, true); break;
    case H::EV_VOLUME_SE: audio.ChangeSeVolume(GetReadEventFloatShort()); break;
    case H::EV_MUTE_ON_SE: audio.SetIsSeMute(true); break;
    case H::EV_MUTE_OFF_SE: audio.SetIsSeMute(false); break;
    case H::EV_LOAD_SE: LoadSound(SoundName(ReadShort())); break;
    case H::EV_LOAD_SE_MULTI: audio.LoadSe(ReadNames(*this, SoundName), false); break;
    case H::EV_SE_LOAD_SE_COUNT: audio.AudioSetting->loadSeMaxCount = ReadShort(); break;
    case H::EV_DELETE_SE: audio.DeleteSe(ReadShort()); break;
    case H::EV_ALL_DELETE_SE: audio.ResetSe(); break;
  }
}

}  // namespace vellmoor
