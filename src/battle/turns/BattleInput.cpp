/*
 * Turns touch, keys and stick into the few answers that battle windows need.
 */
#include "battle/turns/BattleInput.h"

#include "framework/input/HardKeyManager.h"
#include "framework/input/TouchManager.h"
#include "menus/MenuSupport.h"

namespace vellmoor {

bool BattleInput::IsAdvancePressed() {
  HardKeyManager& keys = *HardKeyManager::Instance();
  return TouchManager::Instance()->GetTouch(TouchManager::eTouchState::Clicked) || keys.GetInputKey(eHardKeyKind::A) ||
         keys.GetInputKey(eHardKeyKind::B);
}

bool BattleInput::MoveFocusByStick(int rightStep, bool wraps) {
  HardKeyManager& keys = *HardKeyManager::Instance();
  const bool isRight = keys.GetInputAxis(eHardKeyKind::L_AxisR);
  if (!isRight && !keys.GetInputAxis(eHardKeyKind::L_AxisL)) return false;
  // The step is negated for the left, so a negative `rightStep` suits items numbered from the
  // right.
  keys.MoveGroup(isRight ? rightStep : -rightStep, HardKeyManager::GROUP_KIND_BUTTON, wraps);
  return true;
}

std::optional<bool> BattleInput::ReadYesNo() {
  // The step is -1 because Yes, numbered 1, lies left of No. A held stick moves the focus first
  // and then asks for the button event.
  return MoveFocusByStick(-1, false) ? menus::Ui().IsButtonEventYesNo() : menus::ReadYesNo();
}

}  // namespace vellmoor
