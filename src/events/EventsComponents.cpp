// The component types of this folder that scene files may name.
#include "engine/scene/ComponentRegistry.h"
#include "events/GEvent.h"
#include "events/GMessage.h"
#include "events/library/ImmediateMaterial.h"
#include "events/library/SkinnedMeshRenderer.h"
#include "events/system/NovaLib_GSystem.h"

namespace vellmoor {

void RegisterEventsComponents() { ComponentRegistry::Add<GEvent, GMessage, NovaLib_GSystem, ImmediateMaterial, SkinnedMeshRenderer>(); }

}  // namespace vellmoor
