// A character's place, shape and picture. Its walking is in BaseCharacterControllerMovement.cpp.
#include "field/characters/BaseCharacterController.h"

#include <cmath>

#include "engine/animation/DirectionAnimation.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "engine/tilemap/TileMap.h"
#include "field/characters/BaseCharacterMove.h"
#include "field/characters/CharacterManager.h"
#include "field/characters/CollisionBox.h"
#include "field/maps/MapUnits.h"

namespace vellmoor {

namespace {

/// A direction shorter than this keeps the facing.
constexpr float kShortestTurn = 0.001f;

}  // namespace

void BaseCharacterController::Describe(Fields& fields) {
  fields("charaNumber", charaNumber);
  fields("isColl", isColl);
  fields("collRect", collRect);
  fields("isIdleAnimation", isIdleAnimation);
  fields("shadowSprite", shadowSprite);
}

// Components come first, because the chip number depends on the facing that the animation
// supplies. Init stands the character where it was placed; the last line then moves it to the
// chip's centre, along with its target and the place walls push it back to.
void BaseCharacterController::OnCreate() {
  FindComponents();
  Init();
  MoveTargetPosition = PrevPosition = GetNode().position = CorrectPositionMapChipRate(nowMapNumberX, nowMapNumberY);
}

// The map loader may add a speed component after the creation.
void BaseCharacterController::OnFirstFrame() { FindComponents(); }

// Prefers the custom mover and falls back to the basic one. It runs at creation and again on the
// first frame, so both references may change between the two.
void BaseCharacterController::FindComponents() {
  animCtrl = GetComponent<DirectionAnimation>();
  moveCtrl = GetComponent<CharacterMoveCustom>();
  if (!moveCtrl) moveCtrl = GetComponent<BaseCharacterMove>();
}

// Takes the chip number from the present position without moving the node.
void BaseCharacterController::Init() {
  CtrlIndex = -1;
  const MapNumber chip = CheckNowPositionMapNumber(Position());
  nowMapNumberX = chip.x;
  nowMapNumberY = chip.y;
  ChangePositionAfter();
}

// Drops any step under way and makes the new place the one to be pushed back to. Otherwise the
// next wall could send the character back to where it stood before.
void BaseCharacterController::ChangePositionAfter() {
  StandOn(Position());
  PrevPosition = Position();
  IsOtherPlayerCollBreak = false;
  ResetSlide();
}

// Place and shape

Vec2 BaseCharacterController::GetAnimDirection() const { return animCtrl ? animCtrl->Direction() : Vec2(0, -1); }

ExRect BaseCharacterController::GetCollRect() const { return collRect.Get(GetAnimDirection()); }

// An even width or height puts the rectangle's middle on a chip border, hence the half-chip shift.
// Cutting fractions toward zero would number the chips on both sides of an axis 0, so a negative x
// takes one off and a positive y adds one. The size is that of the turned rectangle, so facing can
// affect the result.
BaseCharacterController::MapNumber BaseCharacterController::CheckNowPositionMapNumber(Vec3 position) const {
  const ExRect rect = GetCollRect();
  const int x = ToInt(position.x / kChipSize + (rect.sizeW % 2 == 0 ? kHalfChip : 0));
  const int y = ToInt(position.y / kChipSize - (rect.sizeH % 2 == 0 ? kHalfChip : 0));
  return {position.x < 0 ? x - 1 : x, position.y > 0 ? y + 1 : y};
}

// Negates the row again for ChipCenter: a y of -3 becomes row 3.
Vec3 BaseCharacterController::CorrectPositionMapChipRate(int x, int y) { return ChipCenter({x, -y}); }

// Looks for the map on first use and keeps looking on later calls until one is found.
const TileMap* BaseCharacterController::Map() {
  if (!map) map = World::FindComponent<TileMap>();
  return map;
}

Rect BaseCharacterController::MapTestRect(Vec3 position) const {
  const CollisionBox box = CollisionBox::OnGrid(position, GetCollRect());
  return {box.left + CharacterManager::COLL_CORRECT_X, box.bottom + CharacterManager::COLL_CORRECT_Y,
          box.right - box.left + CharacterManager::COLL_CORRECT_W,
          box.top - box.bottom + CharacterManager::COLL_CORRECT_H};
}

// Samples a grid of 6 by 6 points and stops at the first blocking one. Without a map nothing
// blocks.
bool BaseCharacterController::IsCollisionMap(Vec3 position) {
  const TileMap* tiles = Map();
  if (!tiles) return false;
  const Rect area = MapTestRect(position);
  // Six points leave five gaps, so the outer samples lie on the edges: a width of 40 is sampled
  // every 8.
  const Vec2 spacing = area.Size() / (DO_COLL_MAP_DIVISION - 1.f);
  // The overlay bit is masked out, so an otherwise passable tile stays passable with it.
  for (int i = 0; i < DO_COLL_MAP_DIVISION; ++i)
    for (int j = 0; j < DO_COLL_MAP_DIVISION; ++j)
      if ((tiles->CollisionAt(area.Min() + spacing * Vec2(i, j)) & ~TileMap::kOverlay) != TileMap::kPassable)
        return true;
  return false;
}

// Appearance

void BaseCharacterController::UpdateDirectionAnimation(Vec3 direction) {
  if (!animCtrl) return;
  animCtrl->isPlaying = isIdleAnimation;
  if (isIdleAnimation && (std::abs(direction.x) > kShortestTurn || std::abs(direction.y) > kShortestTurn))
    animCtrl->SetDirection(Vec2(direction));
}

// While the facing is held, this also leaves the playing state as it is.
void BaseCharacterController::UpdateDirectionAnimation() {
  if (!IsMoveDirHolding) UpdateDirectionAnimation(MoveDirection);
}

bool BaseCharacterController::IsVisible() const {
  return animCtrl && animCtrl->renderer && animCtrl->renderer->IsEnabled();
}

void BaseCharacterController::SetVisible(bool isVisible) {
  if (animCtrl && animCtrl->renderer) animCtrl->renderer->SetEnabled(isVisible);
  if (shadowSprite) shadowSprite->SetEnabled(isVisible);
}

// Moves only the child that holds the picture. The node's own position, which walking and
// collisions use, stays put.
void BaseCharacterController::SetSpritePos(float x, float y) {
  if (Node* sprite = GetNode().Find(CharacterManager::CHARA_SPRITE_PATH)) sprite->SetAnchoredPosition({x, y});
}

// Shifts from the present offset, so repeated calls add up, unlike SetSpritePos.
void BaseCharacterController::AddSpritePos(float x, float y) {
  if (Node* sprite = GetNode().Find(CharacterManager::CHARA_SPRITE_PATH)) sprite->position += Vec3(x, y, 0);
}

}  // namespace vellmoor
