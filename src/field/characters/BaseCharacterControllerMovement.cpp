// Walking from chip centre to chip centre.
#include "engine/core/Time.h"
#include "field/characters/BaseCharacterController.h"
#include "field/characters/BaseCharacterMove.h"
#include "field/characters/CharacterManager.h"
#include "field/characters/Directions.h"

namespace vellmoor {

// During a step only the wanted direction changes; WalkOn takes it up at the next chip centre. A
// standing character gets it as its pending step, which UpdateMovement tries to begin.
void BaseCharacterController::UpdateDirection(Vec3 direction) {
  NextMoveDirection = direction;
  if (!IsNowMove) MoveDirection = direction;
  UpdateDirectionAnimation();
}

// Begins a pending step, sets the speed, then moves or arrives. The speed comes after BeginStep so
// that it reflects whether the step really began, and it is updated for a standing character too.
void BaseCharacterController::UpdateMovement() {
  if (!moveCtrl || !moveCtrl->isMove) return;
  if (IsOtherPlayerCollBreak) IsOtherPlayerCollBreak = CharacterManager::Instance()->CheckCollisionOtherPlayer(*this);
  if (!IsNowMove && !IsZero(MoveDirection)) BeginStep();
  UpdateSpeed();
  if (!IsNowMove) return;

  PrevMoveDirection = MoveDirection;
  const Vec3 newPosition = Position() + MoveDirection * moveCtrl->nowSpeed * Time::kFixedStep;
  const std::optional<float> overshoot = Overshoot(newPosition);
  if (overshoot || TurnBack(newPosition)) {
    // The chip just reached becomes the place to be pushed back to before OnArrive and WalkOn can
    // start another step.
    PrevPosition = MoveTargetPosition;
    switch (OnArrive()) {
      case Arrival::GoOn: WalkOn(overshoot.value_or(0)); break;
      case Arrival::Stand: StandOn(MoveTargetPosition); break;
      // Leaves the node where it was before this fixed step and skips the wall test.
      case Arrival::Freeze: return;
    }
  } else {
    GetNode().position = newPosition;
  }
  // Walls are tested last, on the final position, including any part of a new step that WalkOn
  // added.
  if (isColl && !IsInLine()) DoCollision();
}

// Setting off

Vec3 BaseCharacterController::GetNextMovePosition(Vec3 position, Vec3 direction) const {
  const Vec3 axis = AxisOf(direction);
  const MapNumber chip = CheckNowPositionMapNumber(position);
  Vec3 target = CorrectPositionMapChipRate(chip.x + ToInt(axis.x) * moveLength, chip.y + ToInt(axis.y) * moveLength);
  // The coordinate across the direction of travel is kept, so a character off the centre line does
  // not drift sideways. From chip (3, -2), two chips to the right aims at column 5 with y
  // unchanged.
  if (axis.x != 0) target.y = position.y;
  if (axis.y != 0) target.x = position.x;
  return target;
}

// Stores the target even when the answer is false, so the callers must put it back: BeginStep does
// so itself and WalkOn through StandOn.
bool BaseCharacterController::CheckNextMovePosition(Vec3 position, Vec3 direction) {
  MoveTargetPosition = GetNextMovePosition(position, direction);
  if (IsOtherPlayerCollBreak || !CharacterManager::Instance()->CheckCollisionOtherPlayer(*this)) return true;
  CollisionToNPCPlaySe(position, direction);
  return false;
}

void BaseCharacterController::BeginStep() {
  IsNowMove = CheckNextMovePosition(Position(), MoveDirection);
  if (IsNowMove) return;
  MoveTargetPosition = Position();
  // Keeping MoveDirection makes UpdateMovement try again on the next fixed step. An ordinary step
  // is dropped below.
  if (IsWaitHolding) return;
  MoveDirection = {};
  moveLength = 1;
}

// Those in the line copy the leader's speed; the others run their own mover.
void BaseCharacterController::UpdateSpeed() {
  if (IsInLine()) {
    moveCtrl->nowSpeed = CharacterManager::Instance()->GetMainPlayerMoveSpeed();
  } else {
    moveCtrl->RunMoveSpeed(IsNowMove);
  }
}

// Arriving

/// How far the position lies past the target; nothing while it falls short.
std::optional<float> BaseCharacterController::Overshoot(Vec3 newPosition) const {
  const Vec3 axis = AxisOf(MoveDirection);
  const float past = DistanceAlong(newPosition - MoveTargetPosition, axis);
  return !IsZero(axis) && past >= 0 ? std::optional(past) : std::nullopt;
}

/// Carries what is left of this fixed step into the next chip, so that a long walk never hitches.
void BaseCharacterController::WalkOn(float overshoot) {
  // A copy, since CheckNextMovePosition overwrites MoveTargetPosition and a refused step must
  // still stand on this chip.
  const Vec3 chip = MoveTargetPosition;
  if (IsInLine()) {
    // Cleared first, so that a follower for which no direction is chosen stands still.
    NextMoveDirection = {};
    UpdateNextDirectionSubPlayer(chip);
  }
  const Vec3 direction = Normalized(NextMoveDirection);
  if (IsZero(direction) || !CheckNextMovePosition(chip, direction)) return StandOn(chip);
  MoveDirection = NextMoveDirection;
  GetNode().position = chip + direction * overshoot;
}

// Stopping

void BaseCharacterController::StopMove() {
  MoveDirection = {};
  IsNowMove = false;
}

// The step under way keeps its target. On arrival WalkOn finds no next direction and stands,
// unless a new one has been given by then.
void BaseCharacterController::StopAfterStep() {
  NextMoveDirection = {};
  EndScriptedStep();
}

void BaseCharacterController::StandOn(Vec3 position) {
  GetNode().position = MoveTargetPosition = position;
  StopMove();
  StopAfterStep();
}

void BaseCharacterController::EndScriptedStep() {
  moveLength = 1;
  IsWaitHolding = IsMoveDirHolding = false;
}

// Tries to keep the motion along x, then along y, before giving up both. Going from (1, 1) to
// (1.25, 1.25) under a wall, (1.25, 1) is tried first. Even a partial slide ends the step.
bool BaseCharacterController::DoCollision() {
  Vec3& position = GetNode().position;
  const bool isBlocked = IsCollisionMap(position);
  if (isBlocked) {
    const Vec3 oldRow{position.x, PrevPosition.y, position.z}, oldColumn{PrevPosition.x, position.y, position.z};
    position = !IsCollisionMap(oldRow) ? oldRow : !IsCollisionMap(oldColumn) ? oldColumn : PrevPosition;
    StopMove();
    // A scripted walk ends here too, or its length and facing would go on into the next steps.
    if (IsWaitHolding) EndScriptedStep();
  }
  PrevPosition = position;
  return isBlocked;
}

}  // namespace vellmoor
