/*
 * Plays sound through SDL_mixer: streamed clips go to its one music stream, the others to numbered
 * channels. `Play` loads a clip at its first use and leaves the handle in the clip for later
 * plays. `musicVoice` holds the voice number that stands for the music, and `Stop` and `SetVolume`
 * compare against it to choose between stream and channel. `current` is set only once the device
 * has opened, so the destructor and `SetPaused` do nothing for a mixer without one.
 */
#include "engine/sdl/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace vellmoor {
namespace {

// Where there is no sound card, ALSA prints every step of its configuration that finds none on stderr, eight lines
// ahead of the game's own one. While the device is opened its messages go to the debug log instead; SDL's thread that
// lists the devices may add to them meanwhile.
std::mutex alsaLock;
std::vector<std::string> alsaSaid;

// Text beyond 511 characters is cut off. An error of 0 adds no reason at the end.
void KeepAlsaMessage(const char* file, int line, const char* function, int error, const char* format, ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  const std::lock_guard lock(alsaLock);
  alsaSaid.push_back(fmt::format("ALSA {}:{}:({}) {}{}{}", file, line, function, text, error ? ": " : "",
                                 error ? snd_strerror(error) : ""));
}

}  // namespace

float AudioDevice::MeasureSeconds(const AudioClip& clip) {
  if (clip.streamed) {
    OggVorbis_File file;
    if (ov_fopen(clip.file.c_str(), &file) != 0) return 0;
    const auto seconds = static_cast<float>(ov_time_total(&file, -1));
    ov_clear(&file);
    return seconds;
  }
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(clip.file.c_str(), &format, &samples, &bytes)) return 0;
  SDL_FreeWAV(samples);
  // Bits divided by bits per second: 176400 bytes of 16-bit stereo at 44100 Hz give 1411200 /
  // 1411200, one second. The float factor comes first, so a large byte count cannot overflow.
  return 8.f * bytes / (format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format));
}

Mixer::Mixer() {
  constexpr int kRate = 44100, kBufferSamples = 1024;
  snd_lib_error_set_handler(KeepAlsaMessage);
  const bool opened =
      SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
  snd_lib_error_set_handler(nullptr);  // what ALSA says while sound plays reaches stderr as before
  {
    const std::lock_guard lock(alsaLock);
    for (const std::string& said : alsaSaid) Log::Debug("{}", said);
    alsaSaid.clear();
  }
  if (opened) {
    current = this;
  } else {
    Log::Warning("no sound: {}", SDL_GetError());
  }
}

Mixer::~Mixer() {
  if (current != this) return;
  current = nullptr;
  Mix_CloseAudio();
}

void Mixer::Play(int voice, AudioClip& clip, bool loop, float volume) {
  if (!clip.handle && clip.streamed) clip.handle.reset(Mix_LoadMUS(clip.file.c_str()), Mix_FreeMusic);
  if (!clip.handle && !clip.streamed) clip.handle.reset(Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk);
  if (!clip.handle) return Log::Error("{}: {}", clip.file.string(), SDL_GetError());

  // Must come before `SetVolume`, which would otherwise set a channel's volume instead of the
  // music's.
  if (clip.streamed) musicVoice = voice;
  // An argument of -1 only asks for the count. With 8 channels, voice 8 makes it 9, and the
  // channel has to exist before its volume is set.
  if (voice >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(voice + 1);
  SetVolume(voice, volume);
  if (clip.streamed) {
    // Music counts plays and a channel counts repeats, so once is 1 here and 0 below; -1 is
    // endless for both.
    Mix_PlayMusic(static_cast<Mix_Music*>(clip.handle.get()), loop ? -1 : 1);
  } else {
    Mix_PlayChannel(voice, static_cast<Mix_Chunk*>(clip.handle.get()), loop ? -1 : 0);
  }
}

void Mixer::Stop(int voice) {
  if (voice == musicVoice) {
    Mix_HaltMusic();
    musicVoice = -1;
  } else if (voice < Mix_AllocateChannels(-1)) {
    Mix_HaltChannel(voice);
  }
}

void Mixer::SetVolume(int voice, float volume) {
  // Rounds to the nearest of SDL_mixer's steps up to 128: 0.7 gives 89.6, so 90.
  const int level = static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
  voice == musicVoice ? Mix_VolumeMusic(level) : Mix_Volume(voice, level);
}

void Mixer::SetPaused(bool paused) {
  if (current != this) return;
  paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

}  // namespace vellmoor
