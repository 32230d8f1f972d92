// The walking speed of a character, in world units a second. A character without one never moves.
#pragma once

#include "engine/core/Component.h"

namespace vellmoor {

class BaseCharacterMove : public Component {
 public:
  /// Sets `nowSpeed` for this fixed step.
  virtual void RunMoveSpeed(bool isMoving) { nowSpeed = isMoving ? speed : 0; }
  /// The present speed or, while standing, the one it would set off at.
  virtual float GetMoveSpeedNotInit() const { return SpeedOr(speed); }

  void Describe(Fields& fields) override;

  /// The character may move at all.
  bool isMove = true;
  float speed = 0.8f;
  float nowSpeed = 0;

 protected:
  float SpeedOr(float standing) const { return !isMove ? 0 : nowSpeed > 0 ? nowSpeed : standing; }
};

/// A speed that a curve multiplies in every fixed step of a walk, within limits.
class CharacterMoveCustom : public BaseCharacterMove {
 public:
  void RunMoveSpeed(bool isMoving) override;
  float GetMoveSpeedNotInit() const override { return SpeedOr(speedMin); }

  void Describe(Fields& fields) override;

  float speedMax = 0.8f, speedMin = 0.8f;
  Curve speedCurve;
  /// The seconds that the curve's time 1 stands for.
  float speedCurveLength = 1;
  /// When the walk began; -1 while standing.
  float SpeedCurveTime = 0;
};

}  // namespace vellmoor
