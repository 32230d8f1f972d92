// Anything that stands on the map's grid. It walks from chip centre to chip centre and stops at walls and at others.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "field/eventers/ExRect.h"

namespace vellmoor {

class BaseCharacterMove;
class DirectionAnimation;
class SpriteRenderer;
class TileMap;

/// Characters' parents sit at the origin, so a node's `position` is its place in the world.
class BaseCharacterController : public Component {
 public:
  enum class eCharacterKind { Main, Sub, Non, Object };
  /// Moving, standing on its target, or held short of it.
  enum class eMoveState { Move, Stop, Coll };
  /// Chip numbers that grow as world coordinates do: the column, and the row negated.
  struct MapNumber {
    int x, y;
  };

  /// Sample points on each axis of the map test.
  static constexpr int DO_COLL_MAP_DIVISION = 6;

  // Place and shape.

  Vec3 Position() const { return GetNode().position; }
  /// `collRect`, turned to the facing.
  ExRect GetCollRect() const;
  Vec2 GetAnimDirection() const;
  MapNumber CheckNowPositionMapNumber(Vec3 position) const;
  static Vec3 CorrectPositionMapChipRate(int x, int y);
  /// The character's rectangle would touch a blocking tile there.
  virtual bool IsCollisionMap(Vec3 position);
  /// Call after placing the character from outside.
  void ChangePositionAfter();

  // Walking.

  virtual void UpdateDirection(Vec3 direction);
  /// Once a fixed step.
  virtual void UpdateMovement();
  Vec3 GetNextMovePosition(Vec3 position, Vec3 direction) const;
  /// Aims a step from `position`; false when it may not start. Walls are not tested here, but push back afterwards.
  virtual bool CheckNextMovePosition(Vec3 position, Vec3 direction);
  /// Stands at once, wherever it is.
  void StopMove();
  /// Finishes the present step and then stands.
  void StopAfterStep();

  // Appearance.

  void UpdateDirectionAnimation(Vec3 direction);
  /// Turns to the move direction, unless the facing is held.
  void UpdateDirectionAnimation();
  bool IsVisible() const;
  virtual void SetVisible(bool isVisible);
  void SetSpritePos(float x, float y);
  void AddSpritePos(float x, float y);

  // For those that walk in the party's line.

  virtual bool UpdateDirectionSubPlayer(bool /*isCall*/) { return true; }
  /// Chooses `NextMoveDirection` on arriving at a chip.
  virtual void UpdateNextDirectionSubPlayer(Vec3 /*position*/) {}
  virtual bool IsNowFrontTraking() const { return false; }
  virtual void AddParty(int /*number*/) {}
  virtual void DelParty() {}
  virtual void ChangePartyNumber(int /*number*/) {}
  virtual int GetPartyNumber() const { return -1; }
  /// A follower, or a character that has joined the line. Neither ever collides.
  bool IsInLine() const { return CharaKind == eCharacterKind::Sub || IsNowFrontTraking(); }

  virtual void Init();
  void Describe(Fields& fields) override;
  /// Puts the character on the centre of its chip.
  void OnCreate() override;
  void OnFirstFrame() override;

  /// The character-data id of a party member; otherwise the id of its map record.
  int charaNumber = -1;
  bool isColl = true;
  /// In chips, as it lies when facing down.
  ExRect collRect{0, 0, 1, 1};
  /// Off: the picture neither plays nor turns.
  bool isIdleAnimation = true;
  Ref<SpriteRenderer> shadowSprite;
  Ref<DirectionAnimation> animCtrl;
  Ref<BaseCharacterMove> moveCtrl;
  eCharacterKind CharaKind = eCharacterKind::Non;
  /// The position in the manager's list.
  int CtrlIndex = -1;

  bool IsNowMove = false;
  int nowMapNumberX = 0, nowMapNumberY = 0;
  Vec3 MoveTargetPosition;
  /// Of the last motion, of the present or pending step (zero: standing), and of the step wanted after it.
  Vec3 PrevMoveDirection, MoveDirection, NextMoveDirection;
  /// Chips in the step.
  int moveLength = 1;
  /// Where a wall pushes the character back to.
  Vec3 PrevPosition;
  /// A scripted step, which waits for others to make way instead of being dropped.
  bool IsWaitHolding = false;
  /// The facing does not follow the move direction.
  bool IsMoveDirHolding = false;
  /// The leader set off while overlapping someone, and passes through everybody until it is clear.
  bool IsOtherPlayerCollBreak = false;

 protected:
  /// What happens after a chip centre has been reached.
  enum class Arrival { GoOn, Stand, Freeze };

  // Where the leader differs.
  virtual void BeginStep();
  /// True after taking the step back to where it began.
  virtual bool TurnBack(Vec3 /*newPosition*/) { return false; }
  virtual Arrival OnArrive() { return Arrival::GoOn; }
  /// True when a wall pushed the character back.
  virtual bool DoCollision();
  virtual void CollisionToNPCPlaySe(Vec3 /*position*/, Vec3 /*direction*/) {}
  virtual void ResetSlide() {}

  /// The area that the map test samples.
  Rect MapTestRect(Vec3 position) const;
  const TileMap* Map();

 private:
  void FindComponents();
  void UpdateSpeed();
  std::optional<float> Overshoot(Vec3 newPosition) const;
  void WalkOn(float overshoot);
  void StandOn(Vec3 position);
  void EndScriptedStep();

  Ref<TileMap> map;
};

}  // namespace vellmoor
