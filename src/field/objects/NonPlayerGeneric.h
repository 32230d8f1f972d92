#pragma once

#include <optional>

#include "field/characters/FrontCharacterTraking.h"
#include "field/objects/NonPlayerController.h"

namespace vellmoor {

/// An ordinary character. It stands, or wanders now and then, or follows the party like a member.
class NonPlayerGeneric : public NonPlayerController {
 public:
  enum class eNonPlayerActionKind { None, TimeMove };

  /// The ranges of a wander: two waits in seconds, one after the other, and then the chips to walk (top excluded).
  struct ActionOptionClass {
    void Describe(Fields& fields);
    float exValue_0 = 0, exValue_1 = 0;
    float exValue_2 = 0, exValue_3 = 0;
    float exValue_4 = 0, exValue_5 = 0;
  };

  void UpdateDirectionNpc() override;
  bool UpdateDirectionNpc(bool isCall) override;
  void SetTrakingTargetFront(bool isActive) override { FrontTraking.IsTargetFront = isActive; }
  void UpdateNextDirectionSubPlayer(Vec3 position) override;
  bool IsNowFrontTraking() const override { return IsFrontTraking; }
  void AddParty(int number) override;
  void DelParty() override;
  void ChangePartyNumber(int number) override { partyNumber = number; }
  int GetPartyNumber() const override { return partyNumber; }

  eNonPlayerActionKind ActionKind() const { return actionKind; }
  /// Also forgets a wait that has begun.
  void SetActionKind(eNonPlayerActionKind kind);
  float GetNowTime() const;
  static Vec3 GetRandomMoveDirection();

  void Describe(Fields& fields) override;

  bool isActionRealTime = false;
  /// Wanders by `actionOption` instead of the built-in ranges.
  bool isActionOption = false;
  ActionOptionClass actionOption;

 private:
  struct Wait {
    float length, start;
  };

  void Wander();

  eNonPlayerActionKind actionKind = eNonPlayerActionKind::None;
  std::optional<Wait> firstWait, secondWait;
  int partyNumber = 0;
  FrontCharacterTraking FrontTraking;
  bool IsFrontTraking = false;
};

}  // namespace vellmoor
