/*
 * Ties each audio setting to the key it is described by. Key and field share one spelling, and a
 * key renamed here no longer matches assets written with the old one.
 */
#include "framework/audio/AudioObjectSC.h"

#include "engine/scene/Fields.h"

namespace vellmoor {

void AudioObjectSC::Describe(Fields& fields) {
  fields("seChannelCount", seChannelCount);
  fields("isBgmMute", isBgmMute);
  fields("bgmVolume", bgmVolume);
  fields("isSeMute", isSeMute);
  fields("seVolume", seVolume);
  fields("isFadeIn", isFadeIn);
  fields("fadeInSpeed", fadeInSpeed);
  fields("isFadeOut", isFadeOut);
  fields("fadeOutSpeedNow", fadeOutSpeedNow);
  fields("fadeOutSpeedOld", fadeOutSpeedOld);
  fields("loadBgmMaxCount", loadBgmMaxCount);
  fields("loadSeMaxCount", loadSeMaxCount);
}

}  // namespace vellmoor
