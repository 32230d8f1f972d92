// A party member who walks behind the leader.
#pragma once

#include "field/characters/BaseCharacterController.h"
#include "field/characters/FrontCharacterTraking.h"

namespace vellmoor {

class SubPlayerController : public BaseCharacterController {
 public:
  bool UpdateDirectionSubPlayer(bool isCall) override {
    return FrontTraking.UpdateFrontTraking(*this, partyNumber, isCall);
  }
  void UpdateNextDirectionSubPlayer(Vec3 position) override {
    FrontTraking.CheckNextDirection(*this, position, partyNumber);
  }
  void ChangePartyNumber(int number) override { partyNumber = number; }
  int GetPartyNumber() const override { return partyNumber; }
  void SetTrakingTargetFront(bool isFront) { FrontTraking.IsTargetFront = isFront; }

  void OnCreate() override;
  void OnFirstFrame() override;

  /// The place in the line: 0 follows the leader.
  int partyNumber = 0;
  FrontCharacterTraking FrontTraking;
  int CharaDataListID = 0;
};

}  // namespace vellmoor
