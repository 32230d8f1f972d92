// The row of icons under a gauge: a side's states and buffs, each with the turns that it has left.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vellmoor {

class BattleScene;
class Image;

/// A kind is a state, or GDH::ICON_KIND_BF plus a buff; negative turns make the buff a debuff.
class StateIconCreator : public Component {
 public:
  static constexpr const char* NUMBER_IMAGE_PATH = "StateTurn";

  struct StateIconCtrl {
    Ref<Node> SelfRect;
    Ref<Image> NumberImage;
    int StateKind = 0;
    int TurnCount = 0;
    bool IsOnceSkip = true;  ///< Just made or changed: spared the next count-down.
  };

  void Describe(Fields& fields) override;

  void AddState(const BattleScene& scene, int kind, int turn);
  void OverrideState(const BattleScene& scene, int kind, int turn);
  void RemoveState(int kind);
  /// 0 when the kind has no icon.
  int GetStateNowTurn(int kind) const;
  /// Counts every icon down by a turn, and removes those that have run out.
  void UpdateState(const BattleScene& scene);
  void CancelSkip();

  float LimitWidth = 400;  ///< A longer row is squeezed.
  std::vector<StateIconCtrl> StateList;

 private:
  /// Gives the icon its turns, and shows them.
  static void SetNumberSprite(const BattleScene& scene, StateIconCtrl& icon, int turns);
  template <class Predicate>
  void RemoveWhere(Predicate isGone);
  void SetPosition();
};

}  // namespace vellmoor
