// The party's leader. Only it obeys the player, slides around corners, bumps, and sets off panels and encounters.
#pragma once

#include "field/characters/BaseCharacterController.h"

namespace vellmoor {

class MainPlayerController : public BaseCharacterController {
 public:
  /// The chip ahead.
  ExRect GetFrontCheckRect() const;
  /// Takes the player's input, every frame.
  void UpdateDirection(Vec3 direction) override;
  void UpdateMovement() override;
  /// For the leader the map's edges block too.
  bool IsCollisionMap(Vec3 position) override;
  bool CheckNextMovePosition(Vec3 position, Vec3 direction) override;
  /// Counts a step in an encounter zone; true when a battle begins.
  bool IsCheckEncount() const;
  /// The input points against a slide in that direction.
  bool IsInputVectorRevers(float x, float y) const;

  /// Plays the bump, once for each place and direction.
  void CollisionToNPCPlaySe(Vec3 position, Vec3 direction) override;
  void UpdateToNPCPlaySe(Vec3 position, Vec3 direction);
  void MapCollSeOnceDisable() { IsMapCollOnceDisable = true; }

  void OnCreate() override;
  void OnFirstFrame() override;

  ExRect frontCheckRect{0, -1, 1, 1};
  /// Confirm is held in this frame.
  bool IsFrontCheck = false;
  Vec3 PrevCollPositionToNPC, PrevCollDirectionToNPC;
  Vec2 InputVectorSave;
  bool IsMapCollOnceDisable = false;

 private:
  /// A way around an obstacle: the direction number of the side, and the row or column at which the choice holds.
  struct Slide {
    int side;
    float line;
  };

  void BeginStep() override;
  bool TurnBack(Vec3 newPosition) override;
  Arrival OnArrive() override;
  bool DoCollision() override;
  void ResetSlide() override;
  void RestartSlide(Vec3 input);
  bool MaySlide();
  std::optional<Slide> FindSlide(Vec3 direction);

  /// The present step is a slide.
  bool IsMoveMapCollChangeDir = false;
  /// The last slide's side (-1 none) and line, and the input that it belongs to.
  int FrontCollDirSave = -1;
  float FrontCollDirSaveF = -1;
  Vec3 FrontCollDirSaveVec;
  /// The real time from which sliding may start; -1 before the first push.
  float FrontCollWaitTimeSave = -1;
};

}  // namespace vellmoor
