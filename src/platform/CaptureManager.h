// The screenshot feature as the field and the battle see it. This platform offers none, so no capture ever runs.
#pragma once

#include "framework/core/SingletonComponent.h"

namespace vellmoor {

class CaptureManager : public SingletonComponent<CaptureManager> {
 public:
  /// A capture is running, and the scene must stand still.
  bool IsCheckCapture() const { return false; }
  /// The capture button is being touched.
  bool IsCaptureTouch() const { return false; }
  void ProcCapture() {}
  void SetActive(bool /*isActive*/) {}

  // No capture means no permission to ask for, and no file to announce.
  void Init() {}
  void CheckPermit() {}
  void SetPermit(bool /*isPermit*/) {}
  void PermissionCheckUIState() {}
  void OnPermitMethod() {}
  void NotPermitMethod() {}
  void ScanFile(const std::string& /*path*/) {}

  /// Hides the capture panel, should a scene bring one.
  void OnFirstFrame() override;
};

}  // namespace vellmoor
