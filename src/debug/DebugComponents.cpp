// The component types of this folder that scene files may name.
#include "debug/DebugController.h"
#include "debug/buttons/DebugMethodButton.h"
#include "debug/lists/DebugScroll.h"
#include "debug/sliders/DebugMethodSlider.h"
#include "engine/scene/ComponentRegistry.h"

namespace vellmoor {

void RegisterDebugComponents() {
  ComponentRegistry::Add<DebugController, DebugMethodButton, DebugMethodSlider>();
  ComponentRegistry::Add<DebugScrollFlag, DebugScrollMap, DebugScrollEncount, DebugScrollEffect, DebugScrollFont>();
  ComponentRegistry::Add<DebugScrollSave, DebugScrollLoad, DebugScrollItem, DebugScrollEvent, DebugScrollWeather>();
}

}  // namespace vellmoor
