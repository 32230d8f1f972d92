// The commands that move the field's camera. Without one they only read their operands.
#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "events/script/NovaLib_Event.h"
#include "events/script/NovaLib_EventHeader.h"
#include "field/characters/BaseCharacterController.h"
#include "field/characters/CharacterManager.h"
#include "field/characters/MoveCamera.h"

namespace vellmoor {
namespace {

// Zoom and rotation ask for a BaseCamera, tracking for a MoveCamera. The result is null without a
// main camera, so each caller tests it before use.
template <class T>
T* MainCamera() {
  return Camera::Main() ? Camera::Main()->GetComponent<T>() : nullptr;
}

void ZoomOverTime(NovaLib_Event& script) {
  // Read in a statement of its own: C++ leaves the order of a call's arguments open, and the zoom
  // stands before the time in the script.
  const float zoom = script.GetReadEventFloatShort();
  script.SetCameraZoomFade(zoom, script.GetReadEventFloatShort(NovaLib_Event::TENTHS));
}

void Spin(NovaLib_Event& script) {
  const int turns = script.ReadShort();
  script.SetCameraRotation(turns, script.GetReadEventFloatShort(NovaLib_Event::TENTHS));
}

void TrackCharacter(NovaLib_Event& script) {
  const auto [kind, number] = script.ReadShorts<2>();
  script.SetCameraTrakingTarget(kind, number);
}

}  // namespace

void NovaLib_Event::PlayEventCamera() {
  using H = NovaLib_EventHeader;
  // The operands are read here or in the helpers above, before a setter looks for the camera. The
  // script therefore reaches its next command whether or not there is one. A number without a case
  // reads nothing.
  switch (PrevEventNumber) {
    case H::EV_CAM_SET_ZOOM: return SetCameraZoom(GetReadEventFloatShort());
    case H::EV_CAM_ZOOM_FAD: return ZoomOverTime(*this);
    case H::EV_CAM_ROTATION: return Spin(*this);
    case H::EV_CAM_SET_TRAKING: return TrackCharacter(*this);
    case H::EV_CAM_TRAKING_ON: return SetCameraTrakingOn();
    case H::EV_CAM_TRAKING_OFF: return SetCameraTrakingOff();
    case H::EV_CAM_TRAKING_LATE: return SetCameraTrakingLate(GetReadEventFloatShort());
  }
}

void NovaLib_Event::SetCameraZoom(float zoom) {
  if (auto* camera = MainCamera<BaseCamera>()) camera->SetZoom(zoom);
}

void NovaLib_Event::SetCameraZoomFade(float zoom, float time, std::function<void()> onEnd) {
  // The fade is a task of its own, so this call does not wait for its end. Without a camera no
  // task starts, and onEnd is not called.
  if (auto* camera = MainCamera<BaseCamera>()) StartTask(camera->SetZoomFade(zoom, time, std::move(onEnd)));
}

void NovaLib_Event::SetCameraRotation(int count, float time) {
  if (auto* camera = MainCamera<BaseCamera>()) StartTask(camera->SetRotation(count, time));
}

void NovaLib_Event::SetCameraTrakingTarget(int kind, int number) {
  const CharacterManager* characters = CharacterManager::Instance();
  const BaseCharacterController* target = characters ? characters->GetCharCtrlClass(kind, number) : nullptr;
  // The earlier target stays in place when the new one is not found.
  if (!target) return ReportScriptFault(fmt::format("the camera finds no character {} of kind {}", number, kind));
  // Only the target changes here. Whether the camera moves is a separate switch, isMove, so a
  // script can choose the target before or after it turns tracking on.
  if (auto* camera = MainCamera<MoveCamera>()) camera->trakingSetting.targetObject = &target->GetNode();
}

void NovaLib_Event::SetCameraTrakingOn() {
  if (auto* camera = MainCamera<MoveCamera>()) camera->trakingSetting.isMove = true;
}

void NovaLib_Event::SetCameraTrakingOff() {
  // The target is kept, so turning tracking on again needs no new one.
  if (auto* camera = MainCamera<MoveCamera>()) camera->trakingSetting.isMove = false;
}

void NovaLib_Event::SetCameraTrakingLate(float late) {
  if (auto* camera = MainCamera<MoveCamera>()) camera->trakingSetting.lateSpeed = late;
}

}  // namespace vellmoor
