// The component types of this folder that scene files may name.
#include "engine/scene/ComponentRegistry.h"
#include "framework/widgets/ButtonFeedback.h"

namespace vellmoor {

void RegisterFrameworkComponents() { ComponentRegistry::Add<ButtonFeedback>(); }

}  // namespace vellmoor
