#pragma once

#include "field/characters/BaseCharacterController.h"

namespace vellmoor {

/// Everything on the map that is no party member. The character manager reaches each kind through these hooks.
class NonPlayerController : public BaseCharacterController {
 public:
  enum class eNpcKind { Generic, Treasure, FieldItem, Gate, Panel };

  virtual void UpdateDirectionNpc() {}
  /// One step of following the party; with `isCall`, true while still on the way to the leader.
  virtual bool UpdateDirectionNpc(bool /*isCall*/) { return false; }
  /// What the object does when the leader opens, collects or presses it.
  virtual void OriginalMethod() {}
  /// False only for a chest that can be opened now.
  virtual bool IsCheckOpenTreasure() { return true; }
  virtual bool IsCheckTreasureHero() const { return false; }
  /// True only for a pick-up that can be collected now.
  virtual bool IsCheckCollisionItem() const { return false; }
  /// False only for a gate that can be opened now.
  virtual bool IsCheckOpenGate() { return true; }
  /// True only for a panel on that chip that can be pressed now.
  virtual bool IsCheckCollisionPanel(int /*x*/, int /*y*/) const { return false; }
  virtual void SetTrakingTargetFront(bool /*isActive*/) {}

  void OnCreate() override { Place(); }
  void OnFirstFrame() override { Register(); }

  eNpcKind NpcKind = eNpcKind::Generic;

 protected:
  void Place();
  void Register();
  /// Shown for certain when the flag test holds, else by chance; a rate of 0 is still one in a hundred.
  bool CheckShow(int showFlag, int showRate);
};

}  // namespace vellmoor
