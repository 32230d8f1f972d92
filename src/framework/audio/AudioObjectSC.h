// The audio settings asset. Speeds are volume per second.
#pragma once

namespace vellmoor {

class Fields;

struct AudioObjectSC {
  void Describe(Fields& fields);

  int seChannelCount = 10;
  bool isBgmMute = false;
  float bgmVolume = 1;
  bool isSeMute = false;
  float seVolume = 1;
  bool isFadeIn = true;
  float fadeInSpeed = 0.5f;
  bool isFadeOut = true;
  float fadeOutSpeedNow = 0.5f;  ///< A plain fade-out.
  float fadeOutSpeedOld = 0.9f;  ///< The old music, when another is started.
  int loadBgmMaxCount = 1;
  int loadSeMaxCount = 1;
};

}  // namespace vellmoor
