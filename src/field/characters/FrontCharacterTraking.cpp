/*
 * Picks a walking direction for a follower from the gaps between it and its target on the two
 * axes. UpdateFrontTraking handles a member that stands, and CheckNextDirection prepares the step
 * after an arrival; both go through MustWait and ChooseDirection. IsWalkWait carries over between
 * calls, while IsOver is worked out anew for each choice.
 */
#include "field/characters/FrontCharacterTraking.h"

#include <cmath>

#include "field/characters/CharacterManager.h"
#include "field/characters/Directions.h"
#include "field/maps/MapUnits.h"

namespace vellmoor {

namespace {

using eMoveState = BaseCharacterController::eMoveState;

/// A little under a chip: closer than this is the same row or column.
constexpr float kSameChip = 0.23f;

Vec2 Gap(Vec3 a, Vec3 b) { return {std::abs(a.x - b.x), std::abs(a.y - b.y)}; }

bool IsSameChip(Vec2 gap) { return gap.x < kSameChip && gap.y < kSameChip; }

}  // namespace

bool FrontCharacterTraking::UpdateFrontTraking(BaseCharacterController& ctrl, int partyNumber, bool isCall) {
  const auto front = CharacterManager::Instance()->GetFrontPlayerMoveState(ctrl.CharaKind, partyNumber, IsTargetFront);
  // With nobody to follow, a call counts as finished, while ordinary following still reports true.
  if (!front) return !isCall;
  const Vec2 gap = Gap(ctrl.Position(), front->position);
  if (front->state != eMoveState::Move && !isCall) {
    // Here the target has stopped and the member is practically on top of it. The flag makes it
    // hold back when the target sets off again, until MustWait sees a large enough gap.
    if (gap.x + gap.y < kSameChip) IsWalkWait = true;
  } else if (!ctrl.IsNowMove) {
    const Vec3 direction = MustWait(gap) ? Vec3() : ChooseDirection(ctrl, front->position, gap);
    // Outside a call, sharing the chip is not enough to stop: the member also has to be heading
    // the same way as its target.
    const bool isCloseEnough = IsSameChip(gap) && (isCall || Equal(direction, front->direction));
    ctrl.MoveDirection = isCloseEnough ? Vec3() : direction;
  }
  ctrl.UpdateDirectionAnimation();
  return !isCall || !IsZero(ctrl.MoveDirection);
}

void FrontCharacterTraking::CheckNextDirection(BaseCharacterController& ctrl, Vec3 pos, int partyNumber) {
  // Cleared first, so that each early return below leaves no next step.
  ctrl.NextMoveDirection = {};
  const auto front = CharacterManager::Instance()->GetFrontPlayerMoveState(ctrl.CharaKind, partyNumber, IsTargetFront);
  if (!front || front->state != eMoveState::Move) return;
  const Vec2 gap = Gap(pos, front->position);
  if (MustWait(gap)) return;
  const Vec3 direction = ChooseDirection(ctrl, front->position, gap);
  if (!IsSameChip(gap) || !Equal(direction, front->direction)) ctrl.NextMoveDirection = direction;
}

bool FrontCharacterTraking::MustWait(Vec2 gap) {
  // This can only clear the flag, never set it. Once the gap reaches kSameChip on either axis the
  // wait is over, and coming close again does not revive it.
  IsWalkWait = IsWalkWait && IsSameChip(gap);
  return IsWalkWait;
}

/// Closes the larger gap first. Zero when level with the target; straight on when neither axis will do.
Vec3 FrontCharacterTraking::ChooseDirection(BaseCharacterController& ctrl, Vec3 target, Vec2 gap) {
  // StepToward reads IsOver, so it has to be set before the two axis checks. With gaps of 0.5
  // across and 0.1 up it is false: the vertical check gives nothing because 0.5 is over 0.23, and
  // the member walks sideways.
  IsOver = gap.x >= kSameChip && gap.y >= kSameChip;
  std::optional<Vec3> first = CheckSignXMove(ctrl, target, gap.y), second = CheckSignYMove(ctrl, target, gap.x);
  // Equal gaps keep the horizontal axis first.
  if (gap.x < gap.y) std::swap(first, second);
  return first.value_or(second.value_or(ctrl.MoveDirection));
}

std::optional<Vec3> FrontCharacterTraking::CheckSignXMove(BaseCharacterController& ctrl, Vec3 target,
                                                          float gapY) const {
  return StepToward(ctrl, target.x - ctrl.Position().x, kRightward, gapY);
}

std::optional<Vec3> FrontCharacterTraking::CheckSignYMove(BaseCharacterController& ctrl, Vec3 target,
                                                          float gapX) const {
  return StepToward(ctrl, target.y - ctrl.Position().y, kUpward, gapX);
}

std::optional<Vec3> FrontCharacterTraking::StepToward(BaseCharacterController& ctrl, float offset, Vec3 axis,
                                                      float otherGap) const {
  if (otherGap >= kSameChip && !IsOver) return std::nullopt;
  if (offset == 0) return Vec3();
  const Vec3 direction = offset > 0 ? axis : -axis;
  // Walls are looked up only when the target is not the member in front. A blocked axis gives
  // nothing, which lets ChooseDirection fall back on the other one.
  if (!IsTargetFront && ctrl.IsCollisionMap(ctrl.Position() + direction * kChipSize)) return std::nullopt;
  return direction;
}

}  // namespace vellmoor
