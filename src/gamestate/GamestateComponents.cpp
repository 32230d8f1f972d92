// The component types of this folder that scene files may name.
#include "engine/scene/ComponentRegistry.h"

namespace vellmoor {

void RegisterGamestateComponents() {}

}  // namespace vellmoor
