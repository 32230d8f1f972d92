// The component types of this folder that scene files may name.
#include "engine/scene/ComponentRegistry.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {

void RegisterGamestateComponents() { ComponentRegistry::Add<OriginalGameData>(); }

}  // namespace vellmoor
