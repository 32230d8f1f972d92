// The component types of this folder that scene files may name.
#include "debug/DebugController.h"
#include "engine/scene/ComponentRegistry.h"

namespace vellmoor {

void RegisterDebugComponents() { ComponentRegistry::Add<DebugController>(); }

}  // namespace vellmoor
