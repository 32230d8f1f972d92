/*
 * Turns the manager's fields into engine settings and counts frames. The Change methods store a
 * value and apply it through the matching Update, while creation applies the sync count and the
 * time scale. OnFrame adds up game time and refreshes the rate display once a second.
 */
#include "framework/core/FPSManager.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace vellmoor {

void FPSManager::Describe(Fields& fields) {
  fields("isEnable", isEnable);
  fields("frameRateSyncType", frameRateSyncType);
  fields("targetFrameRate", targetFrameRate);
  fields("gameSpeed", gameSpeed);
  fields("IsFpsShow", IsFpsShow);
  fields("FpsText", FpsText);
}

void FPSManager::OnCreate() {
  CheckInstance();
  frameRateSyncType = eSyncType::Sync;
  UpdateFrameRateSyncCount();
  UpdateTimeScale();
  NextTime = Time::Real() + 1;
}

void FPSManager::OnFrame() {
  // Added before the isEnable check, so play time grows even while frames are not counted.
  Duration += Time::Delta();
  if (!isEnable) return;
  ++FrameCount;
  if (Time::Real() < NextTime) return;
  if (FpsText) FpsText->text = IsFpsShow ? fmt::format("FPS : {}", FrameCount) : "";
  FrameCount = 0;
  // Steps from the due time, not from now, so a late frame does not shift the later seconds.
  NextTime += 1;
}

void FPSManager::UpdateFrameRateSyncCount() const { Time::syncCount = static_cast<int>(frameRateSyncType); }

void FPSManager::UpdateTargetFrameRate() const {
  if (frameRateSyncType == eSyncType::NonSync) Time::targetFrameRate = targetFrameRate;
}

void FPSManager::ChangeTargetFrameRate(int value) {
  targetFrameRate = value;
  UpdateTargetFrameRate();
}

void FPSManager::UpdateTimeScale() const { Time::scale = gameSpeed; }

void FPSManager::ChangeTimeScale(float value) {
  gameSpeed = value;
  UpdateTimeScale();
}

void FPSManager::SetHalfRate(bool isHalf) {
  if (frameRateSyncType == eSyncType::NonSync) {
    // 30 becomes 15 in the engine only, so switching back finds the full rate.
    Time::targetFrameRate = isHalf ? targetFrameRate / 2 : targetFrameRate;
    return;
  }
  frameRateSyncType = isHalf ? eSyncType::HalfSync : eSyncType::Sync;
  UpdateFrameRateSyncCount();
}

}  // namespace vellmoor
