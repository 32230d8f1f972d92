// Steers a member of the party's line after the one in front of it.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace vellmoor {

class BaseCharacterController;

class FrontCharacterTraking {
 public:
  /// Every frame: sets a standing member off. During a party call, true while it is still on its way.
  bool UpdateFrontTraking(BaseCharacterController& ctrl, int partyNumber, bool isCall);
  /// On arriving at the chip at `pos`: chooses the next step.
  void CheckNextDirection(BaseCharacterController& ctrl, Vec3 pos, int partyNumber);

  /// The target is off on both axes, so either may be taken.
  bool IsOver = false;
  /// The member shares its target's chip, and waits for it to get a chip away.
  bool IsWalkWait = false;
  /// Off during a party call: the member heads for the leader, minding the walls.
  bool IsTargetFront = true;

 private:
  bool MustWait(Vec2 gap);
  Vec3 ChooseDirection(BaseCharacterController& ctrl, Vec3 target, Vec2 gap);
  // The way to the target along one axis: zero when level with it, and nothing when that axis will not do.
  std::optional<Vec3> CheckSignXMove(BaseCharacterController& ctrl, Vec3 target, float gapY) const;
  std::optional<Vec3> CheckSignYMove(BaseCharacterController& ctrl, Vec3 target, float gapX) const;
  std::optional<Vec3> StepToward(BaseCharacterController& ctrl, float offset, Vec3 axis, float otherGap) const;
};

}  // namespace vellmoor
