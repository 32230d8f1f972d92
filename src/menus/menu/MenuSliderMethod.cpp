/*
 * Ties a slider to one stored setting. On creation the chosen setting decides which static handler
 * is added to the slider's change signal, and from then on each change goes straight into the
 * shared data.
 */
#include "menus/menu/MenuSliderMethod.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Slider.h"
#include "menus/MenuSupport.h"

namespace vellmoor {

using namespace menus;

void MenuSliderMethod::Describe(Fields& fields) { fields("setting", setting); }

// The setting is read only once, so changing it later does not move the slider to another handler.
void MenuSliderMethod::OnCreate() {
  Signal<float>& changed = Part<Slider>(GetNode(), ".").onValueChanged;
  switch (setting) {
    case eSetting::BgmVolume: return changed.Add(BgmVolumeChange);
    case eSetting::SeVolume: return changed.Add(SeVolumeChange);
    case eSetting::MiniMapAlpha: return changed.Add(MiniMapAlphaChange);
    case eSetting::PadAlpha: return changed.Add(PadAlphaChange);
  }
}

void MenuSliderMethod::BgmVolumeChange(float value) {
  Data().SetSysBgmVol(value);
  // Storing the volume is not enough; this second step updates the music from it.
  Data().UpdateSysBgm();
}

void MenuSliderMethod::SeVolumeChange(float value) {
  Data().SetSysSeVol(value);
  Data().UpdateSysSe();
}

void MenuSliderMethod::MiniMapAlphaChange(float value) { Data().SetSysMapAlpha(value); }

void MenuSliderMethod::PadAlphaChange(float value) { Data().SetSysPadAlpha(value); }

}  // namespace vellmoor
