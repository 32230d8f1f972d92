// What a button asks of the message window and the field.
#include "events/GMessage.h"
#include "field/FieldScene.h"
#include "framework/widgets/ButtonController.h"

namespace vellmoor {

bool ButtonController::IsEventBlockingInput() {
  if (GMessage::Instance()->IsActive) return true;
  FieldScene* field = FieldScene::Current();
  return field && field->IsCheckCanselProc();
}

}  // namespace vellmoor
