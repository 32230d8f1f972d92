#pragma once

#include <string>

#include "field/objects/NonPlayerController.h"

namespace vellmoor {

class GEvent;

/// A sparkle on the floor that the leader collects by walking into it. It is drawn by effects alone.
class FieldItemController : public NonPlayerController {
 public:
  enum class eFieldItemType { HeroPoint, Gold, Exp, Item };

  static constexpr const char* GET_ITEM_TEXT_GOLD = "GOLD + ";
  static constexpr const char* GET_ITEM_TEXT_EXP = "EXP + ";
  static constexpr const char* GET_ITEM_TEXT_HERO = "★ + ";
  static constexpr float EFF_ADD_POS_Y = 0.07f;

  /// Reads a pick-up record from its effects on.
  void CreateFieldItem(int id, GEvent& evt);
  void RunCollision();

  void OriginalMethod() override { RunCollision(); }
  bool IsCheckCollisionItem() const override { return GetNode().IsActiveInHierarchy() && !IsEffCollision; }
  void OnCreate() override;

  int FieldItemID = -1;
  /// Rows of the effect table: while it lies there, and when it is taken.
  int NormalEff = -1, CollisionEff = -1;
  int SeID = -1;
  int ShowFlag = 0, ShowRate = 100;
  eFieldItemType ItemKind = eFieldItemType::HeroPoint;
  int ItemID = -1;
  int ItemLength = 0;
  /// The handles of the two effects.
  int NormalEffIndex = -1, CollisionEffIndex = -1;
  /// It has been taken.
  bool IsEffCollision = false;

 private:
  void ShowEffect();
  int CreateEffect(int id, bool isLoop, bool freeAtEnd) const;
  static void PlayEffect(int handle);
  /// Returns the text that floats over the leader.
  std::string Grant() const;
};

}  // namespace vellmoor
