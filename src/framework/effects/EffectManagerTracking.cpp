// Effects that keep their place on the screen while the camera moves.
#include "engine/render/Camera.h"
#include "framework/effects/EffectManager.h"

namespace vellmoor {

namespace {

Node* TargetOf(int trakingKind) {
  const Camera* camera = Camera::Main();
  // Null for another kind or without a main camera; TrakingSet then leaves the effect where it is.
  return camera && trakingKind == EffectManager::TRAKING_KIND_CAMERA ? &camera->GetNode() : nullptr;
}

}  // namespace

void EffectManager::EffectViewClass::TrakingSet(int trakingKind) {
  TrakingKind = trakingKind;
  TrakingTarget = TargetOf(trakingKind);
  IsTraking = TrakingTarget && viewObject;
  IsTrakingPause = false;
  if (!IsTraking) return;
  TrakingPrevPosX = TrakingTarget->position.x;
  TrakingPrevPosY = TrakingTarget->position.y;
  // With the camera at x 10 and the effect at 4 the offset is 6; when the camera reaches 13,
  // FollowTarget puts the effect at 7.
  TrakingX = TrakingPrevPosX - viewObject->position.x;
  TrakingY = TrakingPrevPosY - viewObject->position.y;
}

void EffectManager::EffectViewClass::TrakingRelease() {
  IsTraking = false;
  TrakingTarget = nullptr;
}

void EffectManager::EffectViewClass::TrakingPauseOn() {
  if (IsTraking) IsTrakingPause = true;
}

// The offset and the last camera position are kept, so FollowTarget places the effect relative to
// the new camera as it did to the old one.
void EffectManager::EffectViewClass::TrakingPauseOff() {
  if (!IsTraking) return;
  // The field that comes back has a new camera.
  TrakingTarget = TargetOf(TrakingKind);
  IsTrakingPause = false;
}

void EffectManager::EffectViewClass::FollowTarget() {
  if (!IsTraking || IsTrakingPause || !TrakingTarget) return;
  const Vec3 target = TrakingTarget->position;
  // While the camera rests the position is not written, so one given by SetPosition holds until
  // the camera moves; the old offset then applies again.
  if (target.x == TrakingPrevPosX && target.y == TrakingPrevPosY) return;
  TrakingPrevPosX = target.x;
  TrakingPrevPosY = target.y;
  viewObject->SetAnchoredPosition({target.x - TrakingX, target.y - TrakingY});
}

// Free, waiting and paused effects are skipped, as are slots whose scene kind does not match
// TrakingSceneKind.
void EffectManager::OnLateFrame() {
  for (EffectViewClass& view : viewList)
    if (view.isView && !view.isWaiting && !view.IsPause && view.IsCheckSceneKind(TrakingSceneKind)) view.FollowTarget();
}

void EffectManager::TrakingSet(int slot, int sceneKind, int trakingKind) {
  if (EffectViewClass* view = Slot(slot, sceneKind)) view->TrakingSet(trakingKind);
}

// Has its own loop because ForAllSlots passes only a slot and a scene kind.
void EffectManager::TrakingSet(int sceneKind, int trakingKind) {
  for (int slot = 0; slot < std::ssize(viewList); ++slot) TrakingSet(slot, sceneKind, trakingKind);
}

void EffectManager::TrakingRelease(int slot, int sceneKind) {
  if (EffectViewClass* view = Slot(slot, sceneKind)) view->TrakingRelease();
}

void EffectManager::TrakingPauseOn(int slot, int sceneKind) {
  if (EffectViewClass* view = Slot(slot, sceneKind)) view->TrakingPauseOn();
}

void EffectManager::TrakingPauseOff(int slot, int sceneKind) {
  if (EffectViewClass* view = Slot(slot, sceneKind)) view->TrakingPauseOff();
}

}  // namespace vellmoor
