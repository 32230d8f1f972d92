// The component types of this folder that scene files may name.
#include "engine/scene/ComponentRegistry.h"
#include "platform/CaptureManager.h"
#include "platform/desktop/NewsPanel.h"
#include "platform/desktop/PrivacyDialog.h"

namespace vellmoor {

void RegisterPlatformComponents() { ComponentRegistry::Add<CaptureManager, NewsPanel, PrivacyDialog>(); }

}  // namespace vellmoor
