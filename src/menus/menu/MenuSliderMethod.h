// What the sliders of the detailed settings do.
#pragma once

#include "engine/core/Component.h"

namespace vellmoor {

/// Sits beside a slider and stores its value, 0 to 1, as one setting.
class MenuSliderMethod : public Component {
 public:
  enum class eSetting { BgmVolume, SeVolume, MiniMapAlpha, PadAlpha };

  static void BgmVolumeChange(float value);
  static void SeVolumeChange(float value);
  static void MiniMapAlphaChange(float value);
  static void PadAlphaChange(float value);

  void Describe(Fields& fields) override;
  void OnCreate() override;

  eSetting setting = eSetting::BgmVolume;
};

}  // namespace vellmoor
