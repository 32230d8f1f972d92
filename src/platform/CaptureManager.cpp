/*
 * Switches the capture panel off at the start, if a UIManager is found.
 */
#include "platform/CaptureManager.h"

#include "framework/ui/UIManager.h"

namespace vellmoor {

void CaptureManager::OnFirstFrame() {
  if (UIManager* ui = UIManager::Find()) ui->SetUIActive(eUIKind::Canvas_Capture, false);
}

}  // namespace vellmoor
