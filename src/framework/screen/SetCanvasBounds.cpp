/*
 * Turns an area in pixels into anchor fractions and lets each subclass bend them in its own Fit.
 * Creation sends GetSafeArea through ApplySafeArea to UppdateTargetPanels, which calls Fit for the
 * panels that are set. As that area is the whole screen, the corners come out as 0 and 1, and the
 * variants then change nothing beyond the plain anchoring. SafeAreaCorrect works apart from this,
 * on its own node, behind a check in Util.
 */
#include "framework/screen/SetCanvasBounds.h"

#include "engine/scene/Fields.h"
#include "framework/util/Util.h"

namespace vellmoor {

Rect SetCanvasBounds::GetSafeArea() { return {0, 0, Util::GetPlayDisplaySizeW(), Util::GetPlayDisplaySizeH()}; }

void SetCanvasBounds::Describe(Fields& fields) { fields("TargetPanels", m_TargetPanels); }

void SetCanvasBounds::ApplySafeArea(Rect area) {
  UppdateTargetPanels(area, Util::GetPlayDisplaySizeW(), Util::GetPlayDisplaySizeH());
  m_last_safe_area = area;
}

void SetCanvasBounds::UppdateTargetPanels(Rect area, float w, float h) {
  for (Node* panel : m_TargetPanels) {
    // On a screen 2000 wide, an area from x = 100 to 1900 gives the fractions 0.05 and 0.95.
    if (panel) Fit(*panel, area.Min() / Vec2(w, h), area.Max() / Vec2(w, h));
  }
}

void SetCanvasBounds::Fit(Node& panel, Vec2 min, Vec2 max) const {
  panel.anchorMin = min;
  panel.anchorMax = max;
}

void SetCanvasBounds_OnlyX::Fit(Node& panel, Vec2 min, Vec2 max) const {
  SetCanvasBounds::Fit(panel, {min.x, 0}, {max.x, 1});
}

void SetCanvasBounds_RateX::Describe(Fields& fields) {
  SetCanvasBounds::Describe(fields);
  fields("rateX", m_rateX);
}

void SetCanvasBounds_RateX::Fit(Node& panel, Vec2 min, Vec2 max) const {
  // The rate scales each side margin, not the corner itself, hence the two subtractions from 1.
  // With a rate of 0.5, corners at 0.1 and 0.9 become 0.05 and 0.95.
  SetCanvasBounds::Fit(panel, {min.x * m_rateX, min.y}, {1 - m_rateX * (1 - max.x), max.y});
}

void SetCanvasBounds_ScallY::Fit(Node& panel, Vec2 min, Vec2 max) const {
  SetCanvasBounds::Fit(panel, min, max);
  // Bottom and top margins are added: 0.05 and 0.95 take 0.1 off. The amount comes off the panel's
  // present scale, not off 1.
  panel.scale -= Vec2(min.y + (1 - max.y));
}

void SafeAreaCorrect::Describe(Fields& fields) {
  fields("UseSetPosition", m_UseSetPosition);
  fields("SetPosition", m_SetPosition);
  fields("UseAddPosition", m_UseAddPosition);
  fields("AddPosition", m_AddPosition);
}

void SafeAreaCorrect::OnCreate() {
  if (!Util::CheckUseSafeArea()) return;
  Node& node = GetNode();
  if (m_UseSetPosition) node.SetAnchoredPosition(m_SetPosition);
  // Reads the position back, so with both flags on the offset is added to the position just set.
  if (m_UseAddPosition) node.SetAnchoredPosition(node.AnchoredPosition() + m_AddPosition);
}

void iPhoneXCorrect::Describe(Fields& fields) {
  fields("useAnchorPosY", m_useAnchorPosY);
  fields("anchorPosY", m_anchorPosY);
  fields("useSizeDeltaW", m_useSizeDeltaW);
  fields("sizeDeltaW", m_sizeDeltaW);
  fields("useSizeDeltaH", m_useSizeDeltaH);
  fields("sizeDeltaH", m_sizeDeltaH);
}

}  // namespace vellmoor
