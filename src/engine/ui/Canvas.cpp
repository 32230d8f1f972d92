/*
 * Sets the size and scale of the interface's roots and passes order, opacity, touch blocking and
 * clipping on through `Placement`. The scale is set at creation, by the canvas itself or by a
 * scaler on the same node.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/scene/Fields.h"

namespace vellmoor {

void Canvas::SetScaleFactor(float factor) {
  scaleFactor = factor;
  Node& node = GetNode();
  const Canvas* outer = node.Parent() ? node.Parent()->GetComponentInParent<Canvas>() : nullptr;
  // Canvases in the world or inside another only remember the factor; their node is left as it is.
  if (worldSpace || outer) return;
  node.isScreenRoot = true;
  node.anchorMin = node.anchorMax = node.pivot = Vec2(0.5f);
  node.SetAnchoredPosition(Screen::Size() / 2.f);
  node.scale = Vec2(factor);
  // Size times scale gives the screen again: 2668 × 1800 pixels at factor 2 make 1334 × 900 units.
  node.sizeDelta = Screen::Size() / factor;
}

void Canvas::Describe(Fields& fields) {
  fields("order", order);
  fields("worldSpace", worldSpace);
}

void Canvas::OnCreate() {
  const Vec2 ratio = Screen::Size() / kReferenceSize;
  // 0 means that no scaler has run yet. One that is created later sets its own factor over this
  // one, so either order works.
  if (scaleFactor == 0) SetScaleFactor(std::min(ratio.x, ratio.y));
}

void Canvas::Place(Placement& placement) {
  placement.layer.order = order;
  if (GetNode().isScreenRoot) placement.layer.inWorld = false;
  if (GetNode().isScreenRoot || worldSpace) placement.pixelScale = Length(placement.toScreen.xAxis);
}

void CanvasScaler::Describe(Fields& fields) {
  fields("referenceResolution", referenceResolution);
  fields("match", match);
}

void CanvasScaler::OnCreate() {
  const Vec2 ratio = Screen::Size() / referenceResolution;
  // A weighted geometric mean: ratios of 2 and 0.5 with a match of 0.5 give 1.
  if (auto* canvas = GetComponent<Canvas>())
    canvas->SetScaleFactor(std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match));
}

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", alpha);
  fields("interactable", interactable);
  fields("blocksTouches", blocksTouches);
}

void CanvasGroup::Place(Placement& placement) {
  placement.alpha *= Clamp01(alpha);
  // Once a group has let touches through, a group further in cannot stop them again.
  placement.blocksTouches &= blocksTouches;
}

void Clip::Place(Placement& placement) {
  placement.clip = placement.clip.Intersection(placement.toScreen(placement.rect));
}

}  // namespace vellmoor
