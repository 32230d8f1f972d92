// Lines the enemies' pictures up across the screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

namespace vellmoor {

/// The pictures become its children, named by their number. The first stands in the middle, and the others take turns
/// to its right and left.
class EnemyCreator : public Component {
 public:
  static constexpr const char* SHADOW_PATH = "Shadow";

  void Describe(Fields& fields) override;

  /// Says how many will come, before the first is made.
  void CreateEnemyCount(int count) { MaxCreateCount = count; }
  void CreateEnemyImage(int enemyID, float scale);
  /// Where picture number `count` stands, given the place of the first.
  Vec2 GetEnemyPos(int count, Vec2 position, float yCor) const;

  Template enemyTemplate;
  Ref<Node> EnemyShadowParent;

 private:
  float SlotWidth() const;

  int CreateCount = 0;
  int MaxCreateCount = 0;
};

}  // namespace vellmoor
