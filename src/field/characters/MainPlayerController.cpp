/*
 * Turns the player's input into steps, and steers the leader sideways when a wall blocks the way.
 * UpdateDirection stores the input, CheckNextMovePosition tests the step and may replace its
 * direction with a slide, and OnArrive decides whether walking goes on. The slide's side, line and
 * waiting time last from step to step and are dropped when the input changes. Bumps are remembered
 * by place and direction, so that pushing on against a wall does not repeat the sound.
 */
#include "field/characters/MainPlayerController.h"

#include <cmath>

#include "debug/DebugController.h"
#include "engine/core/Time.h"
#include "engine/tilemap/TileMap.h"
#include "field/FieldScene.h"
#include "field/characters/CharacterManager.h"
#include "field/characters/Directions.h"
#include "framework/audio/SeList.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {

namespace {

/// Coordinates closer than this are the same row or column.
constexpr float kSameLine = 0.001f;

}  // namespace

void MainPlayerController::OnCreate() {
  BaseCharacterController::OnCreate();
  CharaKind = eCharacterKind::Main;
}

void MainPlayerController::OnFirstFrame() {
  BaseCharacterController::OnFirstFrame();
  CharacterManager::Instance()->EntryMainPlayer(this);
}

ExRect MainPlayerController::GetFrontCheckRect() const { return frontCheckRect.Get(GetAnimDirection()); }

// Walking

void MainPlayerController::UpdateDirection(Vec3 direction) {
  InputVectorSave = Vec2(direction);
  NextMoveDirection = direction;
  // A step under way keeps its direction; the new input waits in NextMoveDirection.
  if (IsNowMove) return;
  MoveDirection = direction;
  // Compared with the saved input and not with MoveDirection, because a slide overwrites the
  // latter while the player still holds the same key.
  if (!Equal(direction, FrontCollDirSaveVec)) RestartSlide(direction);
}

void MainPlayerController::UpdateMovement() {
  UpdateDirectionAnimation();
  if (!IsWaitHolding && CharacterManager::Instance()->IsPlayerEventSucessStop) {
    StopMove();
    NextMoveDirection = {};
    // Pulling the target back to the present position leaves no rest of the step to walk.
    MoveTargetPosition = Position();
  }
  BaseCharacterController::UpdateMovement();
}

void MainPlayerController::BeginStep() {
  if (CharacterManager::Instance()->CheckCollisionOtherPlayer(*this)) IsOtherPlayerCollBreak = true;
  BaseCharacterController::BeginStep();
}

bool MainPlayerController::TurnBack(Vec3 newPosition) {
  const Vec3 axis = AxisOf(MoveDirection);
  // During a slide the held input differs from the walking axis, so without the first test a slide
  // would be taken for a change of mind. Letting go of the keys does not turn back either; the
  // step is finished.
  if (IsMoveMapCollChangeDir || IsZero(NextMoveDirection) || Equal(Normalized(NextMoveDirection), axis)) return false;
  if (DistanceAlong(MoveTargetPosition - newPosition, axis) <= CharacterManager::Instance()->MoveChangeDirDis())
    return false;
  // One chip back from the target is the chip that the step began on. Both position and target go
  // there, so the leader stands on the grid again and can start in the new direction.
  GetNode().position = MoveTargetPosition -= axis * kChipSize;
  return true;
}

BaseCharacterController::Arrival MainPlayerController::OnArrive() {
  CharacterManager& characters = *CharacterManager::Instance();
  IsMoveMapCollChangeDir = false;
  // Forgets the last bump, so that the same wall can sound again after a step.
  UpdateToNPCPlaySe({}, {});
  characters.MoveChipCenterCheck();
  // Tested before the encounter check, so a stop here does not count an encounter step.
  if (characters.IsNextUpdateStop) return Arrival::Freeze;
  return IsCheckEncount() ? Arrival::Stand : Arrival::GoOn;
}

bool MainPlayerController::IsCheckEncount() const {
  CharacterManager& characters = *CharacterManager::Instance();
  // CheckEncountArea comes last because it counts the step; the two switches before it keep the
  // count untouched.
  return !DebugController::Instance()->IsDebugEncountCansel && !characters.IsNonEncount &&
         characters.CheckEncountArea();
}

// Walls

bool MainPlayerController::IsCollisionMap(Vec3 position) {
  const TileMap* tiles = Map();
  if (!tiles || DebugController::Instance()->IsDebugMainPlayerColl) return false;
  // The map's node is its top-left corner, so the map extends right and downward from it. A body
  // exactly flush with an edge is still inside.
  const Vec2 corner(tiles->GetNode().WorldPosition());
  const Vec2 size = tiles->CellSize() * Vec2(tiles->Width(), tiles->Height());
  const Rect body = MapTestRect(position);
  if (body.x < corner.x || body.XMax() > corner.x + size.x || body.YMax() > corner.y || body.y < corner.y - size.y) {
    MapCollSeOnceDisable();
    return true;
  }
  return BaseCharacterController::IsCollisionMap(position);
}

bool MainPlayerController::DoCollision() {
  if (!BaseCharacterController::DoCollision()) return false;
  const Vec3 direction = Normalized(PrevMoveDirection);
  // Silent while a slide is chosen, and when the blocked direction is not the one the player is
  // pushing.
  if (FrontCollDirSave == -1 && Equal(direction, Normalized(FrontCollDirSaveVec)))
    CollisionToNPCPlaySe(Position(), direction);
  return true;
}

void MainPlayerController::CollisionToNPCPlaySe(Vec3 position, Vec3 direction) {
  // Has to be worked out before UpdateToNPCPlaySe overwrites the remembered bump. The one-time
  // mute is used up by a new bump only, since a repeated one returns before reaching it.
  const bool isNewBump = !Equal(position, PrevCollPositionToNPC) || !Equal(direction, PrevCollDirectionToNPC);
  UpdateToNPCPlaySe(position, direction);
  if (!isNewBump || std::exchange(IsMapCollOnceDisable, false)) return;
  FieldScene* field = FieldScene::Current();
  if (!field || !field->IsCheckCanselProc()) SeList::Play(&SeList::playerMapCollision);
}

void MainPlayerController::UpdateToNPCPlaySe(Vec3 position, Vec3 direction) {
  PrevCollPositionToNPC = position;
  PrevCollDirectionToNPC = direction;
}

// Sliding around corners

bool MainPlayerController::CheckNextMovePosition(Vec3 position, Vec3 direction) {
  // MaySlide and FindSlide both read this target, so it is set before either runs.
  MoveTargetPosition = GetNextMovePosition(position, direction);
  if (!MaySlide()) return BaseCharacterController::CheckNextMovePosition(position, direction);
  const std::optional<Slide> slide = FindSlide(direction);
  if (!slide) return false;
  const Vec3 side = DirectionVector(slide->side);
  // Can happen on the second round: the player holds up, the slide to the right meets a wall, and
  // the search then offers down. That would lead straight back, so the plain check decides
  // instead.
  if (IsInputVectorRevers(side.x, side.y)) return BaseCharacterController::CheckNextMovePosition(position, direction);

  FrontCollDirSave = slide->side;
  FrontCollDirSaveF = slide->line;
  UpdateDirectionAnimation(side);
  MoveDirection = NextMoveDirection = side;
  IsMoveMapCollChangeDir = true;
  // Runs again for the new direction, which also replaces the target set above.
  return CheckNextMovePosition(position, side);
}

/// The step runs into a wall with nothing on it to look at, and the player has pushed for long enough.
bool MainPlayerController::MaySlide() {
  CharacterManager& characters = *CharacterManager::Instance();
  const float delay = OriginalGameData::Instance()->GetSysDirTime();
  // A negative delay switches sliding off.
  if (moveLength != 1 || delay < 0) return false;
  if (!IsCollisionMap(MoveTargetPosition) || characters.CheckMainFrontEventRect(true)) return false;
  // The first blocked push sets the deadline and later ones leave it alone: with a delay of 0.3, a
  // push at 10.0 may slide from 10.3. RestartSlide clears it.
  if (FrontCollWaitTimeSave < 0) FrontCollWaitTimeSave = Time::Real() + delay;
  return Time::Real() >= FrontCollWaitTimeSave && characters.frontCollRunKind == 0;
}

/// The side on which the wall first opens or the way along it first ends. Nothing in a dead end.
std::optional<MainPlayerController::Slide> MainPlayerController::FindSlide(Vec3 direction) {
  const bool isAcross = std::abs(direction.x) > std::abs(direction.y);
  const int axis = isAcross ? 0 : 1;
  const int first = static_cast<int>(isAcross ? eDirection::Up : eDirection::Right);
  const int second = static_cast<int>(isAcross ? eDirection::Down : eDirection::Left);
  Vec3 ahead;
  ahead[axis] = direction[axis] > 0 ? kChipSize : -kChipSize;
  const Vec3 own = MoveTargetPosition - ahead;
  const float ownLine = own[axis], wallLine = MoveTargetPosition[axis];

  const bool isSameAxis = FrontCollDirSave == first || FrontCollDirSave == second;
  // Keeps to the chosen side while the leader stays in the same row or column. Searching afresh at
  // every chip could send it back and forth.
  if (isSameAxis && std::abs(ownLine - FrontCollDirSaveF) < kSameLine) return Slide{FrontCollDirSave, ownLine};
  FrontCollDirSave = -1;
  FrontCollDirSaveF = -1;

  const int reach = CharacterManager::Instance()->frontCollCheckAround;
  for (int distance = 1; distance <= reach; ++distance) {
    std::optional<int> closedSide;
    for (const int side : {first, second}) {
      const Vec3 beside = own + DirectionVector(side) * (kChipSize * distance);
      if (!IsCollisionMap(beside)) {
        // The chip beside and the one ahead of that are both free, so the wall can be rounded
        // here. Pushing up with the first gap two chips to the right gives Right at distance 2.
        // The choice is tied to the wall's line, where the leader will be after passing through.
        if (!IsCollisionMap(beside + ahead)) return Slide{side, wallLine};
      } else if (distance > 1) {
        return Slide{side, ownLine};
      } else if (std::exchange(closedSide, side)) {
        // The exchange yields the earlier closed side, if there was one; it tests presence, so Up,
        // which is number 0, counts too. Both neighbours closed means a dead end.
        return std::nullopt;
      }
    }
    // Only one neighbour is closed, so the other side is the sole way out.
    if (closedSide) return Slide{closedSide == first ? second : first, ownLine};
  }
  return reach < 1 ? std::nullopt : std::optional(Slide{first, ownLine});
}

bool MainPlayerController::IsInputVectorRevers(float x, float y) const {
  const Vec3 slide{x, y, 0};
  // Only a unit vector along one axis qualifies, and the input has to be its exact opposite; a
  // diagonal input does not count.
  return !IsZero(slide) && Equal(AxisOf(slide), slide) && Equal(InputVectorSave, -Vec2(slide));
}

void MainPlayerController::RestartSlide(Vec3 input) {
  FrontCollDirSaveVec = input;
  FrontCollDirSave = -1;
  // Clearing the time makes the next blocked push wait out the whole delay again.
  FrontCollDirSaveF = FrontCollWaitTimeSave = -1;
}

void MainPlayerController::ResetSlide() {
  IsMoveMapCollChangeDir = false;
  RestartSlide({});
}

}  // namespace vellmoor
