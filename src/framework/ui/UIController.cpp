/*
 * Registers its panel with the UIManager on the first frame and has it taken out again, by kind,
 * when destroyed.
 */
#include "framework/ui/UIController.h"

#include "engine/scene/Fields.h"
#include "framework/ui/UIManager.h"

namespace vellmoor {

void UIController::Describe(Fields& fields) { fields("uiKind", uiKind); }

void UIController::OnFirstFrame() {
  if (UIManager* ui = UIManager::Instance()) ui->EntryUIList(this);
}

void UIController::OnDestroy() {
  if (UIManager* ui = UIManager::Find()) ui->RemoveUIList(uiKind);
}

}  // namespace vellmoor
