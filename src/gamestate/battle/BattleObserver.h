#pragma once

namespace vellmoor {

/// What the battle rules tell whoever presents the battle. The rules run just as well with nobody listening.
class BattleObserver {
 public:
  virtual ~BattleObserver() = default;

  /// An action against `side` missed.
  virtual void SetMissShow(int /*side*/) {}
  /// The next side to act loses its action.
  virtual void SetTurnSkip() {}
  virtual void SetSteal(bool /*success*/, int /*item*/, int /*count*/) {}

  // Status icons. `kind` is a state, or GDH::ICON_KIND_BF plus a buff; a debuff has negative turns.
  virtual void AddStateIcon(int /*side*/, int /*kind*/, int /*turn*/) {}
  virtual void OverrideStateIcon(int /*side*/, int /*kind*/, int /*turn*/) {}
  virtual void RemoveStateIcon(int /*side*/, int /*kind*/) {}
  virtual void UpdateStateIcon(int /*side*/) {}
  virtual void CancelSkipStateIcon(int /*side*/) {}
};

}  // namespace vellmoor
