// What the sprite pad asks of the field's camera.
#include "engine/render/Camera.h"
#include "field/characters/BaseCamera.h"
#include "framework/pad/PadController.h"

namespace vellmoor {

float PadController::CameraZoomRate() {
  const BaseCamera* camera = Camera::Main() ? Camera::Main()->GetComponent<BaseCamera>() : nullptr;
  return camera ? camera->GetZoomRate() : 1;
}

}  // namespace vellmoor
