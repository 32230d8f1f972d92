// Components that keep panels inside the safe area of a notched screen. Here that area is the whole screen.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vellmoor {

/// Anchors its target panels to the safe area when it is created.
class SetCanvasBounds : public Component {
 public:
  static Rect GetSafeArea();
  void ApplySafeArea(Rect area);
  void UppdateTargetPanels(Rect area, float w, float h);

  void Describe(Fields& fields) override;
  void OnCreate() override { ApplySafeArea(GetSafeArea()); }

  std::vector<Ref<Node>> m_TargetPanels;
  Rect m_last_safe_area;

 protected:
  /// `min` and `max` are the corners of the safe area, as fractions of the screen.
  virtual void Fit(Node& panel, Vec2 min, Vec2 max) const;
};

/// Keeps the full height.
class SetCanvasBounds_OnlyX : public SetCanvasBounds {
 protected:
  void Fit(Node& panel, Vec2 min, Vec2 max) const override;
};

/// Gives up only a share of the side margins.
class SetCanvasBounds_RateX : public SetCanvasBounds {
 public:
  void Describe(Fields& fields) override;

  float m_rateX = 1;

 protected:
  void Fit(Node& panel, Vec2 min, Vec2 max) const override;
};

/// Also shrinks the panels by the share of the height that is lost.
class SetCanvasBounds_ScallY : public SetCanvasBounds {
 protected:
  void Fit(Node& panel, Vec2 min, Vec2 max) const override;
};

/// Moves its node on a screen that has a safe area.
class SafeAreaCorrect : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  bool m_UseSetPosition = false;
  Vec2 m_SetPosition{};
  bool m_UseAddPosition = false;
  Vec2 m_AddPosition{};
};

/// Carries a node's layout for one notched phone; no other platform acts on it.
class iPhoneXCorrect : public Component {
 public:
  void Describe(Fields& fields) override;

  bool m_useAnchorPosY = false;
  float m_anchorPosY = 0;
  bool m_useSizeDeltaW = false;
  float m_sizeDeltaW = 0;
  bool m_useSizeDeltaH = false;
  float m_sizeDeltaH = 0;
};

}  // namespace vellmoor
