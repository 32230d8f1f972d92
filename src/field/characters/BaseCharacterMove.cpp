/*
 * Turns the time since a walk began into a speed by way of a curve, and gives the engine the
 * movement settings by name.
 */
#include "field/characters/BaseCharacterMove.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace vellmoor {

void BaseCharacterMove::Describe(Fields& fields) {
  fields("isMove", isMove);
  fields("speed", speed);
}

void CharacterMoveCustom::Describe(Fields& fields) {
  BaseCharacterMove::Describe(fields);
  fields("speedMax", speedMax);
  fields("speedMin", speedMin);
  fields("speedCurve", speedCurve);
  fields("speedCurveLength", speedCurveLength);
}

void CharacterMoveCustom::RunMoveSpeed(bool isMoving) {
  if (!isMoving) {
    nowSpeed = 0;
    SpeedCurveTime = -1;
    return;
  }
  if (SpeedCurveTime < 0) {
    nowSpeed = speed;
    SpeedCurveTime = Time::Game();
  }
  const float curveTime = speedCurveLength > 0 ? (Time::Game() - SpeedCurveTime) / speedCurveLength : 1;
  // The curve multiplies the last step's speed, so its factors compound: at a steady 1.1, 0.5
  // becomes 0.55 and then 0.605, until speedMax caps it.
  nowSpeed = std::max(speedMin, std::min(nowSpeed * speedCurve.Evaluate(curveTime), speedMax));
}

}  // namespace vellmoor
