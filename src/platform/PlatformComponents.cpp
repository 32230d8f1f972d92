// The component types of this folder that scene files may name.
#include "engine/scene/ComponentRegistry.h"
#include "platform/CaptureManager.h"

namespace vellmoor {

void RegisterPlatformComponents() { ComponentRegistry::Add<CaptureManager>(); }

}  // namespace vellmoor
